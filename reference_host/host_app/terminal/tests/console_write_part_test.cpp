#include "reference_host/host_app/terminal/console_write_part.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// U+1F600 in UTF-16.
const std::wstring kGrin = {wchar_t(0xD83D), wchar_t(0xDE00)};

std::wstring Ascii(size_t nUnits)
{
    return std::wstring(nUnits, L'x');
}

TEST(ConsoleWritePartTest, AWriteTakesAtMostItsShareAndNeverHalfAPair)
{
    const struct {
        const char* pszName;
        std::wstring text;
        size_t nPart;
    } kCases[] = {
        {"short text", Ascii(5), 5},
        {"exactly a write", Ascii(kMostUnitsAWrite), kMostUnitsAWrite},
        {"a unit more than a write", Ascii(kMostUnitsAWrite + 1), kMostUnitsAWrite},
        {"a pair across the cut", Ascii(kMostUnitsAWrite - 1) + kGrin, kMostUnitsAWrite - 1},
        {"a pair just before the cut", Ascii(kMostUnitsAWrite - 2) + kGrin + L"x", kMostUnitsAWrite},
        {"a pair just after the cut", Ascii(kMostUnitsAWrite) + kGrin, kMostUnitsAWrite},
        {"the last pair of text that fits", Ascii(kMostUnitsAWrite - 2) + kGrin, kMostUnitsAWrite},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(ConsoleWritePart(c.text.data(), c.text.size()), c.nPart);
    }
}

// Pairs between ASCII runs of many lengths, written part by part: every
// unit once, in order, and no part ends in the first half of a pair.
TEST(ConsoleWritePartTest, LongTextIsWrittenWholeInPartsThatKeepEveryPair)
{
    std::wstring text;
    for (size_t i = 0; text.size() < 5 * kMostUnitsAWrite; ++i)
        text += (i % 3 == 0 ? Ascii(i % 7) : L"") + kGrin;
    std::wstring written;
    size_t nParts = 0;
    for (size_t nDone = 0; nDone < text.size(); ++nParts) {
        const size_t nPart = ConsoleWritePart(text.data() + nDone, text.size() - nDone);
        ASSERT_GT(nPart, 0u);
        ASSERT_LE(nPart, kMostUnitsAWrite);
        written.append(text, nDone, nPart);
        nDone += nPart;
        EXPECT_TRUE(nDone == text.size() || text[nDone] != kGrin[1]) << "a part ends inside a pair at " << nDone;
    }
    EXPECT_EQ(written, text);
    EXPECT_GE(nParts, 5u);
}

}
