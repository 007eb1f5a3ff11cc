#include "reference_host/host_app/text/line_ends.h"

#include <gtest/gtest.h>

namespace {

TEST(LineEndsTest, EachLineEndsInCrLfOnce)
{
    const std::pair<const char*, const char*> kCases[] = {
        {"", ""},
        {"no line end", "no line end"},
        {"one\n", "one\r\n"},
        {"\n\nthree\n", "\r\n\r\nthree\r\n"},
        {"already\r\nmixed\n", "already\r\nmixed\r\n"},
        {"a lone \r stays\n", "a lone \r stays\r\n"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(WindowsLineEnds(c.first), c.second) << c.first;
}

}
