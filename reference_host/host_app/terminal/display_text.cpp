#include "reference_host/host_app/terminal/display_text.h"

#include "reference_host/host_app/bands/band_cells.h"
#include "reference_host/host_app/sound/channel_mix.h"
#include "reference_host/host_app/terminal/display_width.h"
#include "reference_host/host_app/terminal/message_lines.h"
#include "reference_host/host_app/text/count_text.h"
#include "sonabar/include/get_fft_sp.h"

#include <algorithm>
#include <math.h>
#include <stdio.h>

namespace {

const int kMinBarRows = 3;
// Two lines of header and one of scale above the row left for the cursor.
const int kRowsBesideBars = 4;
const int kMinWidth = 20;
// Wine's console wraps a line that comes within six columns of the window's
// edge, and the next frame then lands a line lower: lines keep clear of it.
const int kRightMargin = 8;

// U+2581..U+2588: one to eight eighths of a cell.
const char* const kEighths[9] = {" ",
                                 "\xE2\x96\x81",
                                 "\xE2\x96\x82",
                                 "\xE2\x96\x83",
                                 "\xE2\x96\x84",
                                 "\xE2\x96\x85",
                                 "\xE2\x96\x86",
                                 "\xE2\x96\x87",
                                 "\xE2\x96\x88"};

// The format must hold exactly one conversion, for a double; a result over 63 characters is cut.
std::string Format(const char* pszFormat, double dValue)
{
    char text[64];
    snprintf(text, sizeof text, pszFormat, dValue);
    return text;
}

// Whole hertz, or three figures below 100 Hz.
std::string HzText(double dHz)
{
    // 689.06 gives "689 Hz" and 43.07 gives "43.1 Hz", so narrow bands keep a fraction.
    return Format(dHz >= 100.0 ? "%.0f Hz" : "%.3g Hz", dHz);
}

// " of 5.00 s", or nothing when the length is unknown.
std::string OfTotal(double dTotalSeconds)
{
    return LengthKnown(dTotalSeconds) ? Format(" of %.2f s", dTotalSeconds) : "";
}

std::string Clock(double dSeconds)
{
    // Fractions of a second are dropped, not rounded: 754.9 shows as 12:34.
    const long nSeconds = static_cast<long>(dSeconds);
    char text[32];
    if (nSeconds >= 3600)
        snprintf(text, sizeof text, "%ld:%02ld:%02ld", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
    else
        snprintf(text, sizeof text, "%ld:%02ld", nSeconds / 60, nSeconds % 60);
    return text;
}

}

int32_t LoudestBand(const int32_t* pLevels, int32_t nBands)
{
    // max_element returns the first of equal maxima. BlockLine indexes pLevels with the result, so
    // there must be at least one band.
    return static_cast<int32_t>(std::max_element(pLevels, pLevels + nBands) - pLevels);
}

std::string ChannelsText(uint16_t nChannels, uint32_t nChannelMask)
{
    if (nChannels == 1)
        return "mono, on both sides";
    if (nChannels == 2)
        return "stereo, as it is";
    std::vector<ChannelSide> sides(nChannels);
    PlaceChannels(nChannelMask, nChannels, sides.data());
    const auto count = [&](ChannelSide side) { return std::count(sides.begin(), sides.end(), side); };
    std::vector<std::string> parts;
    const std::pair<ChannelSide, const char*> kPlaces[] = {{ChannelSide::kLeft, "on the left"},
                                                           {ChannelSide::kRight, "on the right"},
                                                           {ChannelSide::kBoth, "on both"},
                                                           {ChannelSide::kNeither, "left out"}};
    for (const auto& place : kPlaces)
        if (count(place.first) > 0)
            parts.push_back(std::to_string(count(place.first)) + " " + place.second);
    // A side that no channel is on copies the other.
    if (count(ChannelSide::kLeft) + count(ChannelSide::kBoth) == 0)
        parts.push_back("the left side copies the right");
    if (count(ChannelSide::kRight) + count(ChannelSide::kBoth) == 0)
        parts.push_back("the right side copies the left");
    std::string text = std::to_string(nChannels) + " channels mixed to stereo\n" +
                       (nChannelMask != 0 ? "by their mask: " : "in turn: ") + parts[0];
    for (size_t i = 1; i < parts.size(); ++i)
        text += ", " + parts[i];
    return text;
}

std::string RunSummary(const RunInfo& info)
{
    const std::string length =
        LengthKnown(info.dTotalSeconds) ? Format("%.2f s", info.dTotalSeconds) : "length unknown";
    const std::string channels = ChannelsText(info.nChannels, info.nChannelMask);
    const size_t nMix = channels.find('\n');
    const std::string calls = CountText(info.nBands, "band", "bands") + " of " +
                              HzText(info.nSampleRate / 2.0 / info.nBands) + ", " + std::to_string(info.nBlock) +
                              " samples per call, range " + std::to_string(info.range.nLow) + ":" +
                              std::to_string(info.range.nHigh);
    return MessageLines("", info.source + ": " + std::to_string(info.nSampleRate) + " Hz, " + length + "; " +
                                channels.substr(0, nMix) + "\n" + calls + "\n" +
                                (nMix == std::string::npos ? "" : channels.substr(nMix + 1) + "\n"));
}

TerminalLayout LayoutForWindow(int nWindowColumns, int nWindowRows, int32_t nBands)
{
    // A window of 80 by 24 leaves lines of 72 columns and 20 rows of bars. 32 bands would need 96
    // columns at three cells each, so they get two, 64 in all; 100 bands get one cell each and
    // must share columns.
    TerminalLayout layout;
    layout.nWidth = nWindowColumns - kRightMargin;
    layout.nBarRows = nWindowRows - kRowsBesideBars;
    layout.bFits = layout.nWidth >= kMinWidth && layout.nBarRows >= kMinBarRows;
    layout.nColumnWidth = nBands * 3 <= layout.nWidth ? 3 : nBands * 2 <= layout.nWidth ? 2 : 1;
    // The lower bound of 1 keeps the cell count asked for positive in a window narrower than the
    // margin; bFits is already false there.
    layout.nColumns = CellCount(nBands, std::max(layout.nWidth, 1) / layout.nColumnWidth);
    return layout;
}

std::vector<std::string> BarDisplay(const int32_t* pLevels, double dSeconds, const RunInfo& info,
                                    const TerminalLayout& layout)
{
    const int32_t nColumns = layout.nColumns;
    const int nRows = layout.nBarRows;
    // Bar heights in eighths of a cell over the full height of the display: a fraction of 0.33
    // over 20 rows is 52.8, rounded to 53.
    std::vector<int32_t> eighths(nColumns);
    for (int32_t c = 0; c < nColumns; ++c) {
        const double dFraction = BarFraction(LoudestOf(pLevels, BandsOfCell(c, nColumns, info.nBands)), info.range);
        eighths[c] = static_cast<int32_t>(lround(dFraction * nRows * 8));
    }

    std::vector<std::string> lines;
    const std::string title = "Sonabar  ";
    const std::string details = "  " + std::to_string(info.nSampleRate) + " Hz  " +
                                CountText(info.nBands, "band", "bands") + "  block " + std::to_string(info.nBlock) +
                                "  range " + std::to_string(info.range.nLow) + ":" + std::to_string(info.range.nHigh);
    // Only the source's name is shortened while it has 8 columns or more, so the settings after it
    // stay readable; with less room the whole line is cut from its end.
    const int nForSource = layout.nWidth - DisplayWidth(title + details);
    lines.push_back(nForSource >= 8 ? title + FitToWidth(info.source, nForSource) + details
                                    : FitToWidth(title + info.source + details, layout.nWidth));
    std::string time = Format("%.2f s", dSeconds) + OfTotal(info.dTotalSeconds);
    // Bands rarely divide evenly among the columns, so the text names the quotient rounded down
    // and up: 100 bands in 72 columns gives "1 or 2".
    if (nColumns < info.nBands) {
        const int32_t nFewest = info.nBands / nColumns;
        const int32_t nMost = (info.nBands + nColumns - 1) / nColumns;
        time += "  (each column the loudest of " +
                (nFewest == nMost ? std::to_string(nMost) : std::to_string(nFewest) + " or " + std::to_string(nMost)) +
                " bands)";
    }
    lines.push_back(FitToWidth(time, layout.nWidth));
    // The last cell of a column is the gap to the next bar, except in one-cell columns, which
    // stand side by side.
    const int nBarCells = std::max(layout.nColumnWidth - 1, 1);
    // Rows go from the top down, and row r shows the part of the bar above r * 8 eighths. A height
    // of 53 fills rows 0 to 5, puts 5 eighths in row 6 and leaves the rows above blank; the clamp
    // keeps the index within kEighths.
    for (int r = nRows - 1; r >= 0; --r) {
        std::string row;
        for (int32_t c = 0; c < nColumns; ++c) {
            const int32_t nCell = std::min(std::max(eighths[c] - r * 8, 0), 8);
            for (int w = 0; w < nBarCells; ++w)
                row += kEighths[nCell];
            if (layout.nColumnWidth > 1)
                row += ' ';
        }
        lines.push_back(row);
    }
    const std::string low = "0 Hz";
    const std::string high = Format("%.0f Hz", info.nSampleRate / 2.0);
    // The spaces push the upper frequency to the right end of the bars: a span of 64 with "0 Hz"
    // and "22050 Hz" takes 52. The test comes before the subtraction because the sizes are
    // unsigned and would wrap around.
    const size_t nSpan = static_cast<size_t>(nColumns * layout.nColumnWidth);
    lines.push_back(FitToWidth(
        low + std::string(nSpan > low.size() + high.size() ? nSpan - low.size() - high.size() : 1, ' ') + high,
        layout.nWidth));
    return lines;
}

std::string FrameText(const std::vector<std::string>& lines, size_t nPreviousLines, bool bResized)
{
    // To the first column by an escape sequence: the echo of a key, ^C say,
    // moves the cursor on, and a console that thinks it is there already
    // (Wine's) drops a carriage return.
    std::string frame = nPreviousLines > 0 ? "\x1b[" + std::to_string(nPreviousLines) + "F" : "\x1b[G";
    // This clears from the frame's first line down, so it must come after the move up and before
    // the new lines.
    if (bResized)
        frame += "\x1b[J";
    // Each line erases what a longer one left behind it. The line end after the last leaves the
    // cursor just below the frame, where the next call's move up by nPreviousLines starts
    // counting.
    for (const std::string& line : lines)
        frame += line + "\x1b[K\n";
    return frame;
}

std::string DisplayEndText()
{
    // The move to the first column comes before the erase, which clears only from the cursor on.
    return "\x1b[G\x1b[0m\x1b[K\x1b[?25h";
}

std::string BlockLine(uint64_t nBlock, double dSeconds, const int32_t* pLevels, const RunInfo& info)
{
    const int32_t nLoudest = LoudestBand(pLevels, info.nBands);
    return "block " + std::to_string(nBlock) + Format("  %.3f s", dSeconds) + "  loudest band " +
           std::to_string(nLoudest) + " (" +
           HzText(SonabarBandHz(nLoudest, info.nBlock, info.nBands, info.nSampleRate)) + ")" + " at " +
           std::to_string(pLevels[nLoudest]);
}

std::string InterruptedText(double dPlayedSeconds, double dTotalSeconds, bool bAnyPlayed, bool bOutputs)
{
    const std::string text = Format("interrupted at %.2f s", dPlayedSeconds) + OfTotal(dTotalSeconds);
    if (!bAnyPlayed)
        return text + (bOutputs ? "; nothing played, no output written" : "; nothing played");
    return text + (bOutputs ? "; the outputs hold what was played" : "");
}

std::string ProgressText(double dPlayedSeconds, double dTotalSeconds)
{
    if (!LengthKnown(dTotalSeconds))
        return Clock(dPlayedSeconds) + " played";
    // A sound of length zero counts as fully played, which avoids dividing by zero.
    const double dPercent = dTotalSeconds > 0 ? 100.0 * dPlayedSeconds / dTotalSeconds : 100.0;
    return Clock(dPlayedSeconds) + " of " + Clock(dTotalSeconds) + Format(" played (%.0f%%)", dPercent);
}
