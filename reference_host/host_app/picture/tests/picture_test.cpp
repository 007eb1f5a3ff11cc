#include "reference_host/host_app/picture/picture.h"

#include "reference_host/host_app/picture/bitmap_font.h"
#include "reference_host/host_app/picture/picture_layout.h"
#include "reference_host/host_app/picture/tests/band_pixels.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <gtest/gtest.h>

#include <functional>
#include <math.h>

namespace {

const LevelRange kRange = {100, 500};

bool operator==(Rgb a, Rgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

Rgb At(const Image& image, int x, int y)
{
    return image.Pixels()[static_cast<size_t>(y) * image.Width() + x];
}

int Luma(Rgb c)
{
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

TEST(PictureTest, ColoursRunFromDarkToBrightOverTheRange)
{
    EXPECT_LT(Luma(LevelColour(kRange.nLow, kRange)), 10);
    EXPECT_TRUE(LevelColour(-4000, kRange) == LevelColour(kRange.nLow, kRange));
    EXPECT_GT(Luma(LevelColour(kRange.nHigh, kRange)), 220);
    EXPECT_TRUE(LevelColour(4000, kRange) == LevelColour(kRange.nHigh, kRange));
    for (int32_t nLevel = kRange.nLow; nLevel < kRange.nHigh; nLevel += 10)
        EXPECT_LE(Luma(LevelColour(nLevel, kRange)), Luma(LevelColour(nLevel + 10, kRange))) << nLevel;
}

// Band 5 of 8 loud in the second half of the run only.
TEST(PictureTest, LoudBandIsBrightWhereAndWhenItIsLoud)
{
    const int32_t nBands = 8;
    SpectrogramHistory history(nBands, kSpectrogramRect.nHeight, 760);
    std::vector<int32_t> levels(nBands, kRange.nLow);
    for (int b = 0; b < 10; ++b) {
        levels[5] = b < 5 ? kRange.nLow : kRange.nHigh;
        history.AddBlock(levels.data());
    }
    const Image image = RenderPicture(history, levels.data(), levels.data(), {"TEST", 16000, 4096, kRange, 0.1, 1.0});
    ASSERT_EQ(image.Width(), kPictureWidth);
    ASSERT_EQ(image.Height(), kPictureHeight);

    const PlotRect& s = kSpectrogramRect;
    const int xEarly = s.x + s.nWidth / 4;
    const int xLate = s.x + 3 * s.nWidth / 4;
    EXPECT_TRUE(At(image, xLate, SpectrogramBandY(5, nBands, 4096)) == LevelColour(kRange.nHigh, kRange));
    EXPECT_TRUE(At(image, xEarly, SpectrogramBandY(5, nBands, 4096)) == LevelColour(kRange.nLow, kRange));
    for (int32_t j : {0, 4, 6, 7})
        EXPECT_TRUE(At(image, xLate, SpectrogramBandY(j, nBands, 4096)) == LevelColour(kRange.nLow, kRange)) << j;

    // The last block's bar reaches the top of the chart; the others are empty.
    const PlotRect& b = kBarChartRect;
    EXPECT_TRUE(At(image, BarChartBandX(5, nBands, 4096), b.y + 2) == LevelColour(kRange.nHigh, kRange));
    EXPECT_FALSE(At(image, BarChartBandX(4, nBands, 4096), b.y + b.nHeight - 2) == LevelColour(kRange.nHigh, kRange));
}

// One loud band among quiet ones, at counts with fewer bands than pixels,
// as many, and more: both panels show it wherever it lies.
TEST(PictureTest, EveryBandIsDrawnAtAnyCount)
{
    const PlotRect& s = kSpectrogramRect;
    const PlotRect& b = kBarChartRect;
    const Rgb loud = LevelColour(kRange.nHigh, kRange);
    for (int32_t nBands : {1, 7, 32, 299, 300, 301, 512, 759, 760, 761, 1024, 4096, 65536}) {
        for (int32_t nLoud : {0, 1, 46, nBands / 3, nBands - 1}) {
            if (nLoud >= nBands)
                continue;
            SCOPED_TRACE(std::to_string(nBands) + " bands, band " + std::to_string(nLoud) + " loud");
            std::vector<int32_t> levels(nBands, kRange.nLow);
            levels[nLoud] = kRange.nHigh;
            SpectrogramHistory history(nBands, s.nHeight, 760);
            for (int i = 0; i < 3; ++i)
                history.AddBlock(levels.data());
            const Image image =
                RenderPicture(history, levels.data(), levels.data(), {"T", 44100, 4096, kRange, 0.1, 0.3});
            EXPECT_TRUE(At(image, s.x + s.nWidth / 2, SpectrogramBandY(nLoud, nBands, 4096)) == loud);
            EXPECT_TRUE(At(image, BarChartBandX(nLoud, nBands, 4096), b.y + kPeakMarkHeight) == loud);
            // Only the loud band's row and column are bright.
            int nBrightRows = 0, nBrightColumns = 0;
            for (int y = s.y; y < s.y + s.nHeight; ++y)
                nBrightRows += At(image, s.x + s.nWidth / 2, y) == loud;
            for (int x = b.x; x < b.x + b.nWidth; ++x)
                nBrightColumns += At(image, x, b.y + kPeakMarkHeight) == loud;
            EXPECT_GE(nBrightRows, 1);
            EXPECT_LE(nBrightRows, (s.nHeight + nBands - 1) / nBands);
            EXPECT_GE(nBrightColumns, 1);
            EXPECT_LE(nBrightColumns, (b.nWidth + nBands - 1) / nBands);
        }
    }
}

// Where a frequency tick is drawn: pixels up from the spectrogram's bottom
// row, or across from the bar chart's first column.
std::vector<int> FrequencyTicks(const Image& image, bool bSpectrogram)
{
    const Rgb background = At(image, 1, 1);
    const PlotRect& s = kSpectrogramRect;
    const PlotRect& b = kBarChartRect;
    const int nLength = bSpectrogram ? s.nHeight : b.nWidth;
    std::vector<int> ticks;
    for (int n = -2; n <= nLength + 2; ++n) {
        const Rgb at =
            bSpectrogram ? At(image, s.x - 3, s.y + s.nHeight - 1 - n) : At(image, b.x + n, b.y + b.nHeight + 3);
        if (!(at == background))
            ticks.push_back(n);
    }
    return ticks;
}

// Both frequency axes run from 0 to half the sample rate, ticked in steps of
// 1, 2 or 5 kHz times a power of ten each where its frequency lies, and a
// band's row and bar lie over the frequencies it stands for: from its bin up
// to the next band's (band 0 from 0 Hz, the last up to the top).
TEST(PictureTest, BothFrequencyAxesReadTrueAtAnyBandCount)
{
    const PlotRect& s = kSpectrogramRect;
    const PlotRect& b = kBarChartRect;
    const Rgb loud = LevelColour(kRange.nHigh, kRange);
    const struct {
        int32_t nBands, nBlock;
        uint32_t nSampleRate;
    } kRuns[] = {{1, 4096, 44100}, {3, 4096, 44100}, {4, 4096, 44100}, {32, 4096, 48000}, {300, 4096, 44100},
                 {2, 8, 44100},    {3, 16, 8000},    {5, 64, 44100},   {7, 256, 22050},   {48, 2048, 96000}};
    for (const auto& run : kRuns) {
        const double dNyquistHz = run.nSampleRate / 2.0;
        for (bool bSpectrogram : {true, false}) {
            SCOPED_TRACE(std::to_string(run.nBands) + " bands of " + std::to_string(run.nBlock) +
                         (bSpectrogram ? ", spectrogram" : ", bar chart"));
            const int nLength = bSpectrogram ? s.nHeight : b.nWidth;
            const std::vector<int32_t> levels(run.nBands, kRange.nLow);
            SpectrogramHistory history(run.nBands, s.nHeight, 760);
            history.AddBlock(levels.data());
            const Image image = RenderPicture(history, levels.data(), levels.data(),
                                              {"T", run.nSampleRate, run.nBlock, kRange, 0.1, 0.1});
            const std::vector<int> ticks = FrequencyTicks(image, bSpectrogram);
            ASSERT_GE(ticks.size(), 3u);
            EXPECT_EQ(ticks[0], 0) << "0 kHz is not at the axis' start";
            const double dStepKhz = (ticks[1] - ticks[0]) * dNyquistHz / 1000.0 / nLength;
            const double dPower = pow(10.0, floor(log10(dStepKhz) + 1e-9));
            const double dMantissa = dStepKhz / dPower;
            const double dRound = dMantissa < 1.5 ? 1.0 : dMantissa < 3.5 ? 2.0 : dMantissa < 7.5 ? 5.0 : 10.0;
            EXPECT_NEAR(dMantissa, dRound, 0.05 * dRound) << dStepKhz << " kHz a step";
            const double dStepPixels = dRound * dPower * 1000.0 / dNyquistHz * nLength;
            for (size_t i = 0; i < ticks.size(); ++i)
                EXPECT_NEAR(ticks[i], i * dStepPixels, 1.5) << "tick " << i;
            EXPECT_LE(ticks.back(), nLength);
            EXPECT_GT(ticks.back() + dStepPixels, nLength - 1) << "the ticks stop short of the top";
            // Half the sample rate is ticked where a step ends on it, as 4 kHz of an 8 kHz file.
            const double dSteps = dNyquistHz / (dRound * dPower * 1000.0);
            if (fabs(dSteps - round(dSteps)) < 1e-9) {
                EXPECT_NEAR(ticks.back(), nLength, 1.0) << "no tick at " << dNyquistHz << " Hz";
            }
        }
        for (int32_t nLoud : {0, run.nBands / 2, run.nBands - 1}) {
            SCOPED_TRACE(std::to_string(run.nBands) + " bands of " + std::to_string(run.nBlock) + ", band " +
                         std::to_string(nLoud) + " loud");
            std::vector<int32_t> levels(run.nBands, kRange.nLow);
            levels[nLoud] = kRange.nHigh;
            SpectrogramHistory history(run.nBands, s.nHeight, 760);
            history.AddBlock(levels.data());
            const Image image = RenderPicture(history, levels.data(), levels.data(),
                                              {"T", run.nSampleRate, run.nBlock, kRange, 0.1, 0.1});
            // The contract's bins: band j reports trunc(j * step), step = (block / 4) / bands.
            const double dStep = run.nBlock * 0.25 / run.nBands;
            const double dBinHz = run.nSampleRate / (run.nBlock / 2.0);
            const double dLowHz = floor(nLoud * dStep) * dBinHz;
            const double dHighHz = nLoud + 1 == run.nBands ? dNyquistHz : floor((nLoud + 1) * dStep) * dBinHz;
            // A pixel whose middle lies inside the band is lit, one outside is not,
            // short of a pixel at each edge and the bars' gaps.
            auto check = [&](int nLength, int nMargin, std::function<bool(int)> bLit) {
                const double dPixelHz = dNyquistHz / nLength;
                for (int n = 0; n < nLength; ++n) {
                    const double dMiddleHz = (n + 0.5) * dPixelHz;
                    if (dMiddleHz > dLowHz + nMargin * dPixelHz && dMiddleHz < dHighHz - nMargin * dPixelHz) {
                        EXPECT_TRUE(bLit(n)) << "pixel " << n << " at " << dMiddleHz << " Hz is dark";
                    }
                    if (dMiddleHz < dLowHz - dPixelHz || dMiddleHz > dHighHz + dPixelHz) {
                        EXPECT_FALSE(bLit(n)) << "pixel " << n << " at " << dMiddleHz << " Hz is lit";
                    }
                }
            };
            check(s.nHeight, 1,
                  [&](int nUp) { return At(image, s.x + s.nWidth / 2, s.y + s.nHeight - 1 - nUp) == loud; });
            check(b.nWidth, 2, [&](int nAcross) { return At(image, b.x + nAcross, b.y + kPeakMarkHeight) == loud; });
        }
    }
}

// Where a time tick is drawn: pixels across from the spectrogram's first column.
std::vector<int> TimeTicks(const Image& image)
{
    const Rgb background = At(image, 1, 1);
    const PlotRect& s = kSpectrogramRect;
    std::vector<int> ticks;
    for (int n = -2; n <= s.nWidth + 2; ++n)
        if (!(At(image, s.x + n, s.y + s.nHeight + 3) == background))
            ticks.push_back(n);
    return ticks;
}

// The time axis runs from 0 to where the sound ends, that end ticked when
// a step ends there, as the demo's 5 s; under a sound shorter than a block
// it spans the block, whose levels the spectrogram shows.
TEST(PictureTest, TheTimeAxisSpansTheSoundAndAtLeastItsBlock)
{
    const double kBlockSeconds = 2048 / 44100.0;
    const struct {
        const char* pszName;
        uint64_t nBlocks;
        double dPlayedSeconds;
        double dSpanSeconds;
        double dStep;
        size_t nTicks;
    } kRuns[] = {
        {"the demo's 5 seconds", 108, 5.0, 5.0, 1.0, 6},
        {"one frame", 1, 1 / 44100.0, kBlockSeconds, 0.01, 5},
        {"half a block", 1, kBlockSeconds / 2, kBlockSeconds, 0.01, 5},
        {"a block and a half", 2, 1.5 * kBlockSeconds, 1.5 * kBlockSeconds, 0.01, 7},
    };
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.pszName);
        const std::vector<int32_t> levels(8, kRange.nLow);
        SpectrogramHistory history(8, kSpectrogramRect.nHeight, 760);
        for (uint64_t i = 0; i < run.nBlocks; ++i)
            history.AddBlock(levels.data());
        const Image image = RenderPicture(history, levels.data(), levels.data(),
                                          {"T", 44100, 4096, kRange, kBlockSeconds, run.dPlayedSeconds});
        const std::vector<int> ticks = TimeTicks(image);
        ASSERT_EQ(ticks.size(), run.nTicks);
        for (size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], i * run.dStep / run.dSpanSeconds * (kSpectrogramRect.nWidth - 1), 1.0)
                << "tick " << i;
    }
}

// A run that ends in silence: the last block's bars are empty, and each
// band's peak over the run is marked at its height, with a key saying so.
TEST(PictureTest, TheBarChartMarksEachBandsPeakAboveTheLastBlock)
{
    const int32_t nBands = 8;
    const PlotRect& b = kBarChartRect;
    SpectrogramHistory history(nBands, kSpectrogramRect.nHeight, 760);
    std::vector<int32_t> loud(nBands, 0), silent(nBands, 0), peaks(nBands, 0);
    loud[2] = peaks[2] = 300;
    loud[5] = peaks[5] = 400;
    for (int i = 0; i < 10; ++i)
        history.AddBlock(i < 5 ? loud.data() : silent.data());
    const Image image = RenderPicture(history, silent.data(), peaks.data(), {"T", 44100, 4096, kRange, 0.1, 1.0});
    for (int32_t j = 0; j < nBands; ++j) {
        SCOPED_TRACE("band " + std::to_string(j));
        const int x = BarChartBandX(j, nBands, 4096);
        std::vector<int> marked;
        for (int y = b.y; y < b.y + b.nHeight; ++y) {
            // Marks, and else only the empty plot and its grid: no bar.
            if (At(image, x, y) == kPeakMark) {
                marked.push_back(y);
            } else {
                EXPECT_TRUE(At(image, x, y) == At(image, b.x + 1, y)) << "a bar at " << y;
            }
        }
        if (peaks[j] <= kRange.nLow) {
            EXPECT_EQ(marked, std::vector<int>()) << "a mark where nothing was heard";
            continue;
        }
        const int yTop = b.y + b.nHeight - static_cast<int>(lround(BarFraction(peaks[j], kRange) * b.nHeight));
        EXPECT_EQ(marked, (std::vector<int>{yTop - 2, yTop - 1}));
    }
    int nKeyPixels = 0;
    for (int y = b.y - 30; y < b.y; ++y)
        for (int x = b.x + b.nWidth / 2; x < b.x + b.nWidth; ++x)
            nKeyPixels += At(image, x, y) == kPeakMark;
    EXPECT_GT(nKeyPixels, 0) << "no key of the marks";
}

TEST(PictureTest, PngDecodesToThePicture)
{
    SpectrogramHistory history(4, kSpectrogramRect.nHeight, 760);
    const int32_t levels[4] = {100, 200, 300, 500};
    history.AddBlock(levels);
    const Image image = RenderPicture(history, levels, levels, {"ROUND TRIP", 44100, 4096, kRange, 0.05, 0.05});
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePng(image, png));

    int nWidth = 0, nHeight = 0, nChannels = 0;
    uint8_t* pDecoded =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &nWidth, &nHeight, &nChannels, 3);
    ASSERT_NE(pDecoded, nullptr) << stbi_failure_reason();
    EXPECT_EQ(nWidth, image.Width());
    EXPECT_EQ(nHeight, image.Height());
    EXPECT_EQ(memcmp(pDecoded, image.Pixels(), static_cast<size_t>(nWidth) * nHeight * 3), 0);
    stbi_image_free(pDecoded);
}

TEST(BitmapFontTest, SmallLettersDrawAsCapitalsAndUnknownCharactersAsQuestionMarks)
{
    const Rgb kInk = {255, 255, 255};
    auto drawn = [&](const std::string& text) {
        Image image(40, 10, {0, 0, 0});
        DrawText(image, 1, 1, text, 1, kInk);
        return std::vector<Rgb>(image.Pixels(), image.Pixels() + 400);
    };
    auto same = [](const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), [](Rgb x, Rgb y) { return x == y; });
    };
    EXPECT_TRUE(same(drawn("khz"), drawn("KHZ")));
    EXPECT_TRUE(same(drawn("\x01~"), drawn("??")));
    EXPECT_FALSE(same(drawn("8"), drawn("0")));
    EXPECT_EQ(TextWidth("KHZ", 2), 36);
    // One '?' per character, not per byte of its UTF-8.
    EXPECT_TRUE(same(drawn("\xC3\xA7\xE6\x97\xA5"), drawn("??")));
    EXPECT_EQ(TextWidth("\xC3\xA7\xE6\x97\xA5", 1), 12);
    // A title too wide is cut to fit, with an ellipsis.
    const std::string title(200, 'W');
    EXPECT_LE(TextWidth(FitText(title, 2, 900), 2), 900);
    EXPECT_EQ(FitText(title, 2, 900).substr(FitText(title, 2, 900).size() - 3), "...");
    EXPECT_EQ(FitText("SHORT", 2, 900), "SHORT");
}

}
