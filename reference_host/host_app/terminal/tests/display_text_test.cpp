#include "reference_host/host_app/terminal/display_text.h"
#include "reference_host/host_app/terminal/display_width.h"

#include <gtest/gtest.h>

namespace {

const std::string kFull = "\xE2\x96\x88";
const std::string kHalf = "\xE2\x96\x84";

// The range of 100 to 500 puts the middle of a bar at 300, and 48000 Hz spreads the bands over 0
// to 24000 Hz. The channel fields keep their defaults, which the summary shows as stereo.
RunInfo Info(int32_t nBands)
{
    return {"tone.wav", 48000, nBands, 4096, {100, 500}, 2.5};
}

TEST(DisplayTextTest, BarsFillInEighthsFromTheBottom)
{
    // Empty, full, half, and past both ends of the range.
    const int32_t levels[5] = {100, 500, 300, -50, 9000};
    // Six rows leave two for the bars, after the title, the time, the scale and the cursor's row.
    const std::vector<std::string> lines = BarDisplay(levels, 1.25, Info(5), LayoutForWindow(80, 6, 5));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Sonabar  tone.wav  48000 Hz  5 bands  block 4096  range 100:500");
    EXPECT_EQ(lines[1], "1.25 s of 2.50 s");
    // Three cells a band: two of bar and a space.
    EXPECT_EQ(lines[2], "   " + kFull + kFull + " " + "   " + "   " + kFull + kFull + " ");
    // Level 300 is half the range, 8 of the 16 eighths in two rows, so it fills the lower row and
    // leaves the upper one empty. Levels of -50 and 9000 are drawn like 100 and 500.
    EXPECT_EQ(lines[3], "   " + kFull + kFull + " " + kFull + kFull + " " + "   " + kFull + kFull + " ");
    EXPECT_EQ(lines[4].substr(0, 4), "0 Hz");
    // The scale ends at half the sampling rate.
    EXPECT_EQ(lines[4].substr(lines[4].size() - 8), "24000 Hz");
}

TEST(DisplayTextTest, ABarEndsInThePartialCellOfItsLevel)
{
    // The level is 400, three quarters of the range: 12 of 16 eighths, 8 in the lower cell and 4
    // in the upper.
    const int32_t level = 100 + 400 * 12 / 16; // one and a half of two rows
    const std::vector<std::string> lines = BarDisplay(&level, 0.0, Info(1), LayoutForWindow(80, 6, 1));
    EXPECT_EQ(lines[0], "Sonabar  tone.wav  48000 Hz  1 band  block 4096  range 100:500");
    EXPECT_EQ(lines[2], kHalf + kHalf + " ");
    EXPECT_EQ(lines[3], kFull + kFull + " ");
}

TEST(DisplayTextTest, ManyBandsShareAColumnShowingTheLoudest)
{
    // One loud band among quiet ones must survive the sharing: an average over its column would
    // hardly show it. 1000 bands over 63 columns come to 15.9 each, hence 15 or 16.
    std::vector<int32_t> levels(1000, 100);
    levels[17] = 500;
    const std::vector<std::string> lines = BarDisplay(levels.data(), 0.0, Info(1000), LayoutForWindow(71, 5, 1000));
    EXPECT_NE(lines[1].find("loudest of 15 or 16 bands"), std::string::npos) << lines[1];
    // 63 columns of one cell: band 17 is in the second.
    EXPECT_EQ(lines[2], " " + kFull + std::string(61, ' '));
}

struct WindowCase {
    int nColumns, nRows;
    int32_t nBands;
    bool bFits;
    int32_t nBarColumns;
    int nColumnWidth, nBarRows;
};

TEST(DisplayTextTest, TheDisplayFitsTheWindowOrGivesWayToTheBlockLines)
{
    // Eight columns and four rows are kept from the bars: 80x24 leaves 72 by 20. There 16 bands
    // get 3 cells each, though 4 would go in, 32 get 2 and 64 get 1. With more bands than columns,
    // the bands share them. 28x7 just fits with 20 columns and 3 rows of bars; 27 columns or 6
    // rows do not.
    const WindowCase kCases[] = {
        {80, 24, 16, true, 16, 3, 20},    {80, 24, 32, true, 32, 2, 20},  {80, 24, 64, true, 64, 1, 20},
        {40, 24, 32, true, 32, 1, 20},    {40, 10, 1024, true, 32, 1, 6}, {200, 60, 1024, true, 192, 1, 56},
        {28, 7, 32, true, 20, 1, 3},      {27, 24, 32, false, 19, 1, 20}, {80, 6, 32, false, 32, 2, 2},
        {120, 150, 32, true, 32, 3, 146},
    };
    const std::string kLongName = "a recording with a name much longer than any window is wide, "
                                  "Ã§Ã£o æ¥æ¬èª.wav";
    for (const WindowCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nColumns) + "x" + std::to_string(c.nRows) + ", " + std::to_string(c.nBands) +
                     " bands");
        const TerminalLayout layout = LayoutForWindow(c.nColumns, c.nRows, c.nBands);
        EXPECT_EQ(layout.bFits, c.bFits);
        EXPECT_EQ(layout.nColumns, c.nBarColumns);
        EXPECT_EQ(layout.nColumnWidth, c.nColumnWidth);
        EXPECT_EQ(layout.nBarRows, c.nBarRows);
        // A layout that does not fit has its measures checked but is not drawn.
        if (!layout.bFits)
            continue;
        RunInfo info = Info(c.nBands);
        info.source = kLongName;
        const std::vector<int32_t> levels(c.nBands, 500);
        const std::vector<std::string> lines = BarDisplay(levels.data(), 1.0, info, layout);
        // The frame and the cursor below it fill the rows; every line fits
        // the columns, clear of the right edge.
        EXPECT_EQ(lines.size() + 1, static_cast<size_t>(c.nRows));
        for (const std::string& line : lines)
            EXPECT_LE(DisplayWidth(line), c.nColumns - 8) << line;
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // title begins.
        EXPECT_EQ(lines[0].rfind("Sonabar  a rec", 0), 0u) << lines[0];
        // This leaves out the 200-column window, where the title may go in whole.
        if (c.nColumns < 150) {
            EXPECT_NE(lines[0].find("\xE2\x80\xA6"), std::string::npos) << "the name is cut with an ellipsis";
        }
    }
}

// Each frame starts at the beginning of a line, wherever the echo of a key
// left the cursor.
TEST(DisplayTextTest, AFrameIsDrawnOverTheLastAndAfterAResizeClearsWhatLayBelow)
{
    // With no lines to go back over, G only returns to the first column; F would go up a line at
    // least. After three lines, 3F does both.
    EXPECT_EQ(FrameText({"a", "b"}, 0, false), "\x1b[Ga\x1b[K\nb\x1b[K\n");
    EXPECT_EQ(FrameText({"a"}, 3, false), "\x1b[3Fa\x1b[K\n");
    EXPECT_EQ(FrameText({"a"}, 3, true), "\x1b[3F\x1b[Ja\x1b[K\n");
}

TEST(DisplayTextTest, BlockLineNamesTheLoudestBandAndItsFrequency)
{
    // Bands 1 and 2 tie at 420, and the lower one is named. Four bands share 24000 Hz, so band 1
    // starts at 6000 Hz.
    const int32_t levels[4] = {10, 420, 420, 7};
    EXPECT_EQ(BlockLine(12, 1.1145, levels, Info(4)), "block 12  1.115 s  loudest band 1 (6000 Hz) at 420");
}

// A stream's length is known only once it ends: every text gives the time
// played without a total.
TEST(DisplayTextTest, ASoundOfUnknownLengthHasNoTotal)
{
    RunInfo info = Info(4);
    info.source = "standard input";
    info.dTotalSeconds = kLengthUnknown;
    EXPECT_EQ(RunSummary(info), "standard input: 48000 Hz, length unknown; stereo, as it is\n"
                                "  4 bands of 6000 Hz, 4096 samples per call, range 100:500\n");
    const int32_t levels[4] = {};
    EXPECT_EQ(BarDisplay(levels, 61.5, info, LayoutForWindow(80, 24, 4))[1], "61.50 s");
    EXPECT_EQ(InterruptedText(61.5, kLengthUnknown, true, true),
              "interrupted at 61.50 s; the outputs hold what was played");
    EXPECT_EQ(InterruptedText(61.5, 120.0, true, true),
              "interrupted at 61.50 s of 120.00 s; the outputs hold what was played");
    EXPECT_EQ(ProgressText(3754.0, kLengthUnknown), "1:02:34 played");
    // A known length of 0 is no unknown one.
    EXPECT_EQ(ProgressText(0.0, 0.0), "0:00 of 0:00 played (100%)");
}

// Without outputs there is nothing to say of them.
TEST(DisplayTextTest, TheInterruptLineSpeaksOfOutputsOnlyWhenThereAreSome)
{
    EXPECT_EQ(InterruptedText(1.5, 5.0, true, false), "interrupted at 1.50 s of 5.00 s");
    EXPECT_EQ(InterruptedText(0.0, 5.0, false, true),
              "interrupted at 0.00 s of 5.00 s; nothing played, no output written");
    EXPECT_EQ(InterruptedText(0.0, 5.0, false, false), "interrupted at 0.00 s of 5.00 s; nothing played");
}

// The sound on the first line, the calls on the second, and how more than
// two channels are mixed on a third.
TEST(DisplayTextTest, SummaryAndProgress)
{
    EXPECT_EQ(RunSummary(Info(32)), "tone.wav: 48000 Hz, 2.50 s; stereo, as it is\n"
                                    "  32 bands of 750 Hz, 4096 samples per call, range 100:500\n");
    RunInfo mono = Info(1);
    mono.nChannels = 1;
    EXPECT_EQ(RunSummary(mono), "tone.wav: 48000 Hz, 2.50 s; mono, on both sides\n"
                                "  1 band of 24000 Hz, 4096 samples per call, range 100:500\n");
    RunInfo surround = Info(8);
    surround.nChannels = 6;
    surround.nChannelMask = 0x3F;
    EXPECT_EQ(RunSummary(surround), "tone.wav: 48000 Hz, 2.50 s; 6 channels mixed to stereo\n"
                                    "  8 bands of 3000 Hz, 4096 samples per call, range 100:500\n"
                                    "  by their mask: 2 on the left, 2 on the right, 1 on both, 1 left out\n");
    EXPECT_EQ(ProgressText(754.0, 3600.0), "12:34 of 1:00:00 played (21%)");
    EXPECT_EQ(ProgressText(59.9, 120.0), "0:59 of 2:00 played (50%)");
}

// The summary says how the file's channels reached the host's two, as the
// mix placed them.
TEST(DisplayTextTest, ChannelsSayHowTheyWereMixed)
{
    const struct {
        uint16_t nChannels;
        uint32_t nMask;
        const char* pszText;
    } kCases[] = {
        {1, 0, "mono, on both sides"},
        {1, 0x4, "mono, on both sides"},
        {2, 0x3, "stereo, as it is"},
        {6, 0x3F, "6 channels mixed to stereo\nby their mask: 2 on the left, 2 on the right, 1 on both, 1 left out"},
        {8, 0x63F, "8 channels mixed to stereo\nby their mask: 3 on the left, 3 on the right, 1 on both, 1 left out"},
        {3, 0, "3 channels mixed to stereo\nin turn: 2 on the left, 1 on the right"},
        {3, 0x111, "3 channels mixed to stereo\nby their mask: 2 on the left, 1 on both"},
        {3, 0x251, "3 channels mixed to stereo\nby their mask: 3 on the left, the right side copies the left"},
        {4, 0x8 | 0x4,
         "4 channels mixed to stereo\nby their mask: 1 on the left, 1 on the right, 1 on both, 1 left out"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ChannelsText(c.nChannels, c.nMask), c.pszText) << c.nChannels << " channels, mask " << c.nMask;
}

}
