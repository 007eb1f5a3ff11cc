/*
 * Turns levels and run facts into the text a terminal shows. BarDisplay draws a whole block as
 * rows of bars, while BlockLine puts its loudest band on a single line; RunSummary, ProgressText
 * and InterruptedText describe the run. The functions only return strings and keep no state
 * between calls.
 */
#include "display_text.h"

#include "band_bins.h"

#include <algorithm>
#include <math.h>
#include <stdio.h>

namespace {

const int32_t kMaxColumns = 64;

// U+2581..U+2588: one to eight eighths of a cell.
const char* const kEighths[9] = {" ", "\xE2\x96\x81", "\xE2\x96\x82", "\xE2\x96\x83", "\xE2\x96\x84",
                                 "\xE2\x96\x85", "\xE2\x96\x86", "\xE2\x96\x87", "\xE2\x96\x88"};

// The format must hold exactly one conversion, for a double, so longer texts are joined from
// several calls. Anything past 63 characters is cut.
std::string Format(const char* pszFormat, double dValue)
{
    char text[64];
    snprintf(text, sizeof text, pszFormat, dValue);
    return text;
}

// Whole hertz, or three figures below 100 Hz.
std::string HzText(double dHz)
{
    return Format(dHz >= 100.0 ? "%.0f Hz" : "%.3g Hz", dHz);
}

std::string Clock(double dSeconds)
{
    // Fractions of a second are dropped, not rounded: 65.9 gives 1:05, and 3725 gives 1:02:05.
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
    // Among equal levels the lowest band wins, as max_element returns the first maximum.
    return static_cast<int32_t>(std::max_element(pLevels, pLevels + nBands) - pLevels);
}

std::string RunSummary(const RunInfo& info)
{
    // The width of a band is half the sample rate shared by the bands: 44100 Hz and 32 bands give
    // 689 Hz.
    return info.source + ": " + std::to_string(info.nSampleRate) + " Hz, " +
           Format("%.2f s; ", info.dTotalSeconds) + std::to_string(info.nBands) + " bands of " +
           HzText(info.nSampleRate / 2.0 / info.nBands) + ", " + std::to_string(info.nBlock) +
           " samples per call, range " + std::to_string(info.range.nLow) + ":" +
           std::to_string(info.range.nHigh);
}

std::vector<std::string> BarDisplay(const int32_t* pLevels, double dSeconds, const RunInfo& info, int nRows)
{
    // Rounding up keeps the columns within kMaxColumns: 100 bands make groups of 2 and 50 columns.
    // There must be at least one band, since nGroup is a divisor below.
    const int32_t nGroup = (info.nBands + kMaxColumns - 1) / kMaxColumns;
    const int32_t nColumns = (info.nBands + nGroup - 1) / nGroup;
    // Each width keeps the line within 64 characters: 21 columns of 3 take 63, 32 columns of 2
    // take 64.
    const int32_t nWidth = nColumns <= 21 ? 3 : nColumns <= 32 ? 2 : 1;
    std::vector<int32_t> eighths(nColumns);
    for (int32_t c = 0; c < nColumns; ++c) {
        const int32_t nFirst = c * nGroup;
        // The last group may be short when nGroup does not divide the bands.
        const int32_t nEnd = std::min(nFirst + nGroup, info.nBands);
        const double dFraction = BarFraction(*std::max_element(pLevels + nFirst, pLevels + nEnd), info.range);
        // Heights are counted in eighths of a row, so half a bar over 10 rows is 40.
        eighths[c] = static_cast<int32_t>(lround(dFraction * nRows * 8));
    }

    std::vector<std::string> lines;
    lines.push_back("Sonabar  " + info.source + "  " + std::to_string(info.nSampleRate) + " Hz  " +
                    std::to_string(info.nBands) + " bands  block " + std::to_string(info.nBlock) +
                    "  range " + std::to_string(info.range.nLow) + ":" + std::to_string(info.range.nHigh));
    std::string time = Format("%.2f s", dSeconds) + Format(" of %.2f s", info.dTotalSeconds);
    if (nGroup > 1)
        time += "  (a column shows the loudest of " + std::to_string(nGroup) + " bands)";
    lines.push_back(time);
    for (int r = nRows - 1; r >= 0; --r) {
        std::string row;
        for (int32_t c = 0; c < nColumns; ++c) {
            // Row r covers the eighths from r * 8 up. A height of 20 fills rows 0 and 1, gives row
            // 2 four eighths and leaves row 3 blank.
            const int32_t nCell = std::min(std::max(eighths[c] - r * 8, 0), 8);
            for (int32_t w = 0; w < std::max(nWidth - 1, 1); ++w)
                row += kEighths[nCell];
            if (nWidth > 1)
                row += ' ';
        }
        lines.push_back(row);
    }
    const std::string low = "0 Hz";
    const std::string high = Format("%.0f Hz", info.nSampleRate / 2.0);
    const size_t nSpan = static_cast<size_t>(nColumns * nWidth);
    // The lengths are unsigned, so the comparison must come before the subtraction, which would
    // wrap on a narrow display; one space then parts the labels.
    lines.push_back(low + std::string(nSpan > low.size() + high.size() ? nSpan - low.size() - high.size() : 1, ' ') +
                    high);
    return lines;
}

std::string BlockLine(uint64_t nBlock, double dSeconds, const int32_t* pLevels, const RunInfo& info)
{
    const int32_t nLoudest = LoudestBand(pLevels, info.nBands);
    return "block " + std::to_string(nBlock) + Format("  %.3f s", dSeconds) + "  loudest band " +
           std::to_string(nLoudest) + " (" + HzText(BandHz(nLoudest, info.nSampleRate, info.nBlock, info.nBands)) + ")" +
           " at " + std::to_string(pLevels[nLoudest]);
}

std::string InterruptedText(double dPlayedSeconds, double dTotalSeconds, bool bAnyPlayed)
{
    return Format("interrupted at %.2f s", dPlayedSeconds) + Format(" of %.2f s; ", dTotalSeconds) +
           (bAnyPlayed ? "the outputs hold what was played" : "nothing was played, no output written");
}

std::string ProgressText(double dPlayedSeconds, double dTotalSeconds)
{
    // A run of no length counts as fully played, which avoids dividing by zero.
    const double dPercent = dTotalSeconds > 0 ? 100.0 * dPlayedSeconds / dTotalSeconds : 100.0;
    return Clock(dPlayedSeconds) + " of " + Clock(dTotalSeconds) + Format(" played (%.0f%%)", dPercent);
}
