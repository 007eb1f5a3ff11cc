#include "reference_host/host_app/terminal/display_width.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayWidthTest, TextIsCutToItsWidthBetweenCharacters)
{
    EXPECT_EQ(DisplayWidth("abc"), 3);
    EXPECT_EQ(DisplayWidth("\xC3\xA7\xC3\xA3o"), 3);
    EXPECT_EQ(DisplayWidth("\xE6\x97\xA5\xE6\x9C\xAC"), 4);
    EXPECT_EQ(FitToWidth("abcdef", 6), "abcdef");
    EXPECT_EQ(FitToWidth("abcdefg", 6), "abcde\xE2\x80\xA6");
    EXPECT_EQ(FitToWidth("\xC3\xA7\xC3\xA7\xC3\xA7\xC3\xA7", 3), "\xC3\xA7\xC3\xA7\xE2\x80\xA6");
    // A wide character that would cross the edge is left out whole.
    EXPECT_EQ(FitToWidth("a\xE6\x97\xA5\xE6\x9C\xAC", 4), "a\xE6\x97\xA5\xE2\x80\xA6");
}

}
