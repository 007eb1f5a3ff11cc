#include "reference_host/host_app/picture/picture.h"

#include "reference_host/host_app/picture/axis_ticks.h"
#include "reference_host/host_app/picture/bitmap_font.h"
#include "reference_host/host_app/picture/picture_layout.h"

#include <algorithm>
#include <math.h>
#include <stdio.h>

namespace {

// At this scale a character cell is 12 pixels wide and a glyph 14 high.
const int kTextScale = 2;
const int kTextHeight = kGlyphHeight * kTextScale;
const Rgb kBackground = {22, 22, 28};
const Rgb kPlotBackground = {10, 10, 14};
const Rgb kGrid = {44, 44, 54};
const Rgb kText = {228, 228, 234};
const Rgb kTickText = {170, 170, 182};

// One point of the colour scale, with dAt as a fraction of the level range.
struct ColourStop {
    double dAt;
    Rgb colour;
};

// The positions must rise strictly, because LevelColour divides by the distance between
// neighbours.
const ColourStop kColourStops[] = {
    {0.00, {0, 0, 4}}, {0.25, {87, 16, 110}}, {0.50, {188, 55, 84}}, {0.75, {249, 142, 9}}, {1.00, {252, 255, 164}},
};

// Labels of a vertical axis: right-aligned against x, centred on each y.
void DrawLeftLabel(Image& image, int x, int y, const std::string& text)
{
    // TextWidth includes the blank column after the last glyph, so the ink ends two pixels or more
    // short of x.
    DrawText(image, x - TextWidth(text, kTextScale), y - kTextHeight / 2, text, kTextScale, kTickText);
}

void DrawCentredLabel(Image& image, int x, int y, const std::string& text, Rgb colour)
{
    DrawText(image, x - TextWidth(text, kTextScale) / 2, y, text, kTextScale, colour);
}

// Frequency ticks in kHz along an axis nLength pixels long from 0 to half
// the sample rate, where the bands are drawn over their bins' frequencies:
// each at the pixel that begins at its frequency.
template <typename DrawTick> void ForEachKhzTick(uint32_t nSampleRate, int nLength, DrawTick drawTick)
{
    // Dividing by 2000 halves the rate and turns Hz into kHz. A rate of 44100 gives 22.05, a step
    // of 5 and ticks at 0, 5, 10, 15 and 20.
    const double dNyquistKhz = nSampleRate / 2000.0;
    const double dStep = TickStep(dNyquistKhz, 5);
    for (double dKhz : TicksFromZero(dNyquistKhz, dStep))
        drawTick(static_cast<int>(dKhz / dNyquistKhz * nLength), TickLabel(dKhz, dStep));
}

// The seconds the spectrogram spans: the time the sound took, without the
// padding of its last block, but at least one block, whose levels a sound
// shorter than that still shows.
double SpectrogramSeconds(const PictureInfo& info)
{
    return std::max(info.dPlayedSeconds, info.dSecondsPerBlock);
}

void DrawSpectrogram(Image& image, const SpectrogramHistory& history, const PictureInfo& info)
{
    const PlotRect& r = kSpectrogramRect;
    const int32_t nBands = history.Bands();
    const int32_t nCells = history.Cells();
    const double dSpanSeconds = SpectrogramSeconds(info);
    for (int px = 0; px < r.nWidth; ++px) {
        const uint64_t nBlock = std::min<uint64_t>(
            static_cast<uint64_t>(px * dSpanSeconds / r.nWidth / info.dSecondsPerBlock), history.Blocks() - 1);
        const int32_t* pLevels = history.Column(static_cast<size_t>(nBlock / history.BlocksPerColumn()));
        for (int32_t c = 0; c < nCells; ++c) {
            const Span rows = SpectrogramRows(c, nCells, nBands, info.nBlock);
            image.Fill(r.x + px, rows.nFirst, 1, rows.nEnd - rows.nFirst, LevelColour(pLevels[c], info.range));
        }
    }

    ForEachKhzTick(info.nSampleRate, r.nHeight, [&](int nUp, const std::string& label) {
        const int y = r.y + r.nHeight - 1 - nUp;
        image.Fill(r.x - 6, y, 6, 1, kTickText);
        DrawLeftLabel(image, r.x - 10, y, label);
    });
    DrawText(image, r.x - 10 - TextWidth("KHZ", kTextScale), r.y - 26, "KHZ", kTextScale, kText);

    const double dStep = TickStep(dSpanSeconds, 8);
    for (double dSeconds : TicksFromZero(dSpanSeconds, dStep)) {
        const int x = r.x + static_cast<int>(dSeconds / dSpanSeconds * (r.nWidth - 1));
        image.Fill(x, r.y + r.nHeight, 1, 6, kTickText);
        DrawCentredLabel(image, x, r.y + r.nHeight + 10, TickLabel(dSeconds, dStep), kTickText);
    }
    DrawCentredLabel(image, r.x + r.nWidth / 2, r.y + r.nHeight + 32, "TIME (S)", kText);
}

void DrawLegend(Image& image, const PictureInfo& info)
{
    const PlotRect& r = kLegendRect;
    const LevelRange range = info.range;
    for (int py = 0; py < r.nHeight; ++py) {
        // Each row shows the level at its centre, highest at the top. With a range of 0 to 1000
        // and 100 rows, the first row would be 995 and the last 5.
        const double dLevel = range.nHigh - (range.nHigh - range.nLow) * (py + 0.5) / r.nHeight;
        image.Fill(r.x, r.y + py, r.nWidth, 1, LevelColour(static_cast<int32_t>(lround(dLevel)), range));
    }
    const double dSpan = static_cast<double>(range.nHigh) - range.nLow;
    // Maps the top of the range to the first row and the bottom to the last; the level and decibel
    // labels both use it, so they line up.
    auto levelY = [&](double dLevel) {
        return r.y + r.nHeight - 1 - static_cast<int>((dLevel - range.nLow) / dSpan * (r.nHeight - 1));
    };
    const double dStep = TickStep(dSpan, 6);
    // The first multiple of the step inside the range: from -350 with a step of 200 the ticks
    // begin at -200, not at the range's end.
    const double dFirst = ceil(range.nLow / dStep) * dStep;
    const int xLevels = r.x + r.nWidth + 8;
    // Follows the right edge of the widest level label, which decides below whether the decibels
    // fit.
    int xLevelsEnd = xLevels;
    for (double dLevel = dFirst; dLevel <= range.nHigh; dLevel += dStep) {
        const int y = levelY(dLevel);
        const std::string label = TickLabel(dLevel, dStep);
        image.Fill(r.x + r.nWidth, y, 5, 1, kTickText);
        DrawText(image, xLevels, y - kTextHeight / 2, label, kTextScale, kTickText);
        xLevelsEnd = std::max(xLevelsEnd, xLevels + TextWidth(label, kTextScale));
    }
    DrawCentredLabel(image, r.x + r.nWidth / 2 + 12, r.y - 26, "LEVEL", kText);

    // At the edge, decibels below a full-scale tone on its bin, where the
    // level labels leave room for them.
    const int xDecibelsEnd = kPictureWidth - 2;
    const double dFullScale = FullScaleLevel(info.nBlock);
    // The labels are gathered before any is drawn, because the widest of them, the heading
    // included, settles whether the scale is shown at all.
    std::vector<std::pair<double, std::string>> decibels;
    int nWidest = TextWidth("DBFS", kTextScale);
    // Steps of 20 from 0 to -200 are tried, and only those whose level lies within the legend's
    // range are kept.
    for (int nDecibels = 0; nDecibels >= -200; nDecibels -= 20) {
        const double dLevel = dFullScale + nDecibels * kLevelsPerDecibel;
        if (dLevel >= range.nLow && dLevel <= range.nHigh) {
            decibels.emplace_back(dLevel, std::to_string(nDecibels));
            nWidest = std::max(nWidest, TextWidth(decibels.back().second, kTextScale));
        }
    }
    // Without 6 pixels between the two scales the whole decibel scale is left out, heading
    // included, so that labels do not overlap.
    if (xDecibelsEnd - nWidest - 6 < xLevelsEnd)
        return;
    for (const auto& decibel : decibels)
        DrawLeftLabel(image, xDecibelsEnd, levelY(decibel.first), decibel.second);
    DrawText(image, xDecibelsEnd - TextWidth("DBFS", kTextScale), r.y - 26, "DBFS", kTextScale, kText);
}

// The last block's bars, and above each the mark of its bands' peak over the run.
void DrawBars(Image& image, const int32_t* pLevels, const int32_t* pPeakLevels, int32_t nBands, const PictureInfo& info)
{
    const PlotRect& r = kBarChartRect;
    auto height = [&](int32_t nLevel) { return static_cast<int>(lround(BarFraction(nLevel, info.range) * r.nHeight)); };
    const int32_t nCells = CellCount(nBands, r.nWidth);
    for (int32_t c = 0; c < nCells; ++c) {
        const Span columns = BarChartColumns(c, nCells, nBands, info.nBlock);
        const Span bands = BandsOfCell(c, nCells, nBands);
        const int32_t nLevel = LoudestOf(pLevels, bands);
        const int nPeakHeight = height(LoudestOf(pPeakLevels, bands));
        const int nGap = columns.nEnd - columns.nFirst >= 4 ? 1 : 0;
        const int x = columns.nFirst + nGap;
        const int nWidth = columns.nEnd - columns.nFirst - 2 * nGap;
        image.Fill(x, r.y + r.nHeight - height(nLevel), nWidth, height(nLevel), LevelColour(nLevel, info.range));
        // On the peak's height, so that a bar as high keeps its top; a band
        // never above the bottom of the range has no peak to mark.
        if (nPeakHeight > 0)
            image.Fill(x, std::max(r.y + r.nHeight - nPeakHeight - kPeakMarkHeight, r.y), nWidth, kPeakMarkHeight,
                       kPeakMark);
    }
}

void DrawBarChart(Image& image, const int32_t* pLevels, const int32_t* pPeakLevels, int32_t nBands,
                  const PictureInfo& info, double dLastSeconds)
{
    const PlotRect& r = kBarChartRect;
    const LevelRange range = info.range;
    // The background and grid go down before DrawBars, so the bars cover the grid lines.
    image.Fill(r.x, r.y, r.nWidth, r.nHeight, kPlotBackground);

    const double dSpan = static_cast<double>(range.nHigh) - range.nLow;
    const double dStep = TickStep(dSpan, 4);
    for (double dLevel = ceil(range.nLow / dStep) * dStep; dLevel <= range.nHigh; dLevel += dStep) {
        const int y = r.y + r.nHeight - 1 - static_cast<int>((dLevel - range.nLow) / dSpan * (r.nHeight - 1));
        image.Fill(r.x, y, r.nWidth, 1, kGrid);
        image.Fill(r.x - 6, y, 6, 1, kTickText);
        DrawLeftLabel(image, r.x - 10, y, TickLabel(dLevel, dStep));
    }

    DrawBars(image, pLevels, pPeakLevels, nBands, info);

    ForEachKhzTick(info.nSampleRate, r.nWidth, [&](int nAcross, const std::string& label) {
        const int x = r.x + nAcross;
        image.Fill(x, r.y + r.nHeight, 1, 6, kTickText);
        DrawCentredLabel(image, x, r.y + r.nHeight + 10, label, kTickText);
    });
    DrawCentredLabel(image, r.x + r.nWidth / 2, r.y + r.nHeight + 32, "FREQUENCY (KHZ)", kText);
    char title[64];
    snprintf(title, sizeof title, "LAST BLOCK, AT %.2f S", dLastSeconds);
    DrawText(image, r.x, r.y - 26, title, kTextScale, kText);
    // The key of the marks, at the right: the bars are the last block.
    const char kPeakKey[] = "PEAK OF THE RUN";
    // Measured from the right edge, so the key ends with the plot; the sample of the mark sits 28
    // pixels before the text, at half its height.
    const int xKey = r.x + r.nWidth - TextWidth(kPeakKey, kTextScale);
    image.Fill(xKey - 28, r.y - 26 + kTextHeight / 2 - kPeakMarkHeight / 2, 20, kPeakMarkHeight, kPeakMark);
    DrawText(image, xKey, r.y - 26, kPeakKey, kTextScale, kText);
}

}

// Finds the two stops around the level's fraction and blends them. A fraction of 0.6 lies between
// 0.50 and 0.75, so t is 0.4 and red becomes 188 + 61 * 0.4 = 212.4, rounded to 212. The search
// stops at the last pair, which keeps i inside the table.
Rgb LevelColour(int32_t nLevel, LevelRange range)
{
    const double dAt = BarFraction(nLevel, range);
    size_t i = 1;
    while (i + 1 < sizeof kColourStops / sizeof kColourStops[0] && kColourStops[i].dAt < dAt)
        ++i;
    const ColourStop& low = kColourStops[i - 1];
    const ColourStop& high = kColourStops[i];
    const double t = (dAt - low.dAt) / (high.dAt - low.dAt);
    // The difference b - a is computed as int, so a channel that falls between two stops gives a
    // negative step instead of wrapping.
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(lround(a + (b - a) * t)); };
    return {mix(low.colour.r, high.colour.r), mix(low.colour.g, high.colour.g), mix(low.colour.b, high.colour.b)};
}

Image RenderPicture(const SpectrogramHistory& history, const int32_t* pLastLevels, const int32_t* pPeakLevels,
                    const PictureInfo& info)
{
    Image image(kPictureWidth, kPictureHeight, kBackground);
    // The title is cut to end 10 pixels before the picture's right edge.
    DrawText(image, kSpectrogramRect.x, 16, FitText(info.title, kTextScale, kPictureWidth - kSpectrogramRect.x - 10),
             kTextScale, kText);
    DrawSpectrogram(image, history, info);
    DrawLegend(image, info);
    // The time passed is the last block's beginning: ten blocks of 0.5 s give 4.5 s.
    DrawBarChart(image, pLastLevels, pPeakLevels, history.Bands(), info,
                 (history.Blocks() - 1) * info.dSecondsPerBlock);
    return image;
}
