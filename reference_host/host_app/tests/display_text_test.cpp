/*
 * Checks the text shown in the terminal while a file plays: the bar display, the line for one
 * block, and the summary and progress texts. Info() supplies the same run for all of them, with
 * levels from 100 to 500 at 48000 Hz, so that only the number of bands varies.
 */
#include "display_text.h"

#include <gtest/gtest.h>

namespace {

const std::string kFull = "\xE2\x96\x88";
const std::string kHalf = "\xE2\x96\x84";

RunInfo Info(int32_t nBands)
{
    return {"tone.wav", 48000, nBands, 4096, {100, 500}, 2.5};
}

TEST(DisplayTextTest, BarsFillInEighthsFromTheBottom)
{
    // Empty, full, half, and past both ends of the range.
    const int32_t levels[5] = {100, 500, 300, -50, 9000};
    const std::vector<std::string> lines = BarDisplay(levels, 1.25, Info(5), 2);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Sonabar  tone.wav  48000 Hz  5 bands  block 4096  range 100:500");
    EXPECT_EQ(lines[1], "1.25 s of 2.50 s");
    // Three cells a band: two of bar and a space.
    EXPECT_EQ(lines[2], "   " + kFull + kFull + " " + "   " + "   " + kFull + kFull + " ");
    // Level 300 is half of 100:500, so it fills the lower of the two rows and leaves the upper one
    // empty.
    EXPECT_EQ(lines[3], "   " + kFull + kFull + " " + kFull + kFull + " " + "   " + kFull + kFull + " ");
    EXPECT_EQ(lines[4].substr(0, 4), "0 Hz");
    EXPECT_EQ(lines[4].substr(lines[4].size() - 8), "24000 Hz");
}

TEST(DisplayTextTest, ABarEndsInThePartialCellOfItsLevel)
{
    const int32_t level = 100 + 400 * 12 / 16; // one and a half of two rows
    const std::vector<std::string> lines = BarDisplay(&level, 0.0, Info(1), 2);
    EXPECT_EQ(lines[2], kHalf + kHalf + " ");
    EXPECT_EQ(lines[3], kFull + kFull + " ");
}

TEST(DisplayTextTest, ManyBandsShareAColumnShowingTheLoudest)
{
    std::vector<int32_t> levels(1000, 100);
    // At 16 bands a column, 1000 bands need 63 columns, and band 17 falls in column 17 / 16 = 1.
    levels[17] = 500;
    const std::vector<std::string> lines = BarDisplay(levels.data(), 0.0, Info(1000), 1);
    EXPECT_NE(lines[1].find("loudest of 16 bands"), std::string::npos) << lines[1];
    // 63 columns of one cell: band 17 is in the second.
    EXPECT_EQ(lines[2], " " + kFull + std::string(61, ' '));
}

TEST(DisplayTextTest, BlockLineNamesTheLoudestBandAndItsFrequency)
{
    const int32_t levels[4] = {10, 420, 420, 7};
    // Bands 1 and 2 tie, and the lower one is named. Four bands share 24000 Hz, so band 1 starts
    // at 6000 Hz.
    EXPECT_EQ(BlockLine(12, 1.1145, levels, Info(4)), "block 12  1.115 s  loudest band 1 (6000 Hz) at 420");
}

TEST(DisplayTextTest, SummaryAndProgress)
{
    EXPECT_EQ(RunSummary(Info(32)),
              "tone.wav: 48000 Hz, 2.50 s; 32 bands of 750 Hz, 4096 samples per call, range 100:500");
    EXPECT_EQ(ProgressText(754.0, 3600.0), "12:34 of 1:00:00 played (21%)");
    // Seconds are cut and the percentage is rounded: 59.9 s shows as 0:59, but 49.9% as 50%.
    EXPECT_EQ(ProgressText(59.9, 120.0), "0:59 of 2:00 played (50%)");
}

}
