// The figures that README.txt and docs/check-tool.md give for the levels,
// and the bin frequencies of get_fft_sp.h, worked out from the built
// Sonabar.dll with the reference Tonewerk.dll as the check tool feeds them:
// 16-bit samples times 2^16 on both channels, at 44.1 kHz, 4096 samples a
// call over 32 bands. Each figure is looked for in its document's text, so
// that a wrong one, or one the DLL no longer gives, fails here.
//
//   sonabar_level_figures_test SONABAR_DLL TONEWERK_DLL README_TXT_IN
//                              CHECK_TOOL_MD GET_FFT_SP_H
#include "testing/host_doubles/c_int_array.h"
#include "testing/plain_model/plain_model.h"
#include "testing/sonabar_loading/sonabar_loading.h"
#include "testing/win32_test_main/test_arguments.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
const double kRate = 44100;
const int32_t kSamples = 4096;
const int32_t kBands = 32;

PFN_GetFFTSp GetFFTSp()
{
    static const PFN_GetFFTSp pfnGetFFTSp = LoadSonabarAfterTonewerk(TestArgument(0), TestArgument(1)).pfnGetFFTSp;
    return pfnGetFFTSp;
}

// The levels of one block of nSamples interleaved samples over nBands.
std::vector<int32_t> Levels(std::vector<int32_t> samples, int32_t nBands)
{
    CIntArray array;
    CIntArrayInit(&array, samples.data(), static_cast<int32_t>(samples.size()), nullptr, 0);
    GetFFTSp()(nullptr, reinterpret_cast<IHostIntArray*>(&array), static_cast<int32_t>(samples.size()), nBands);
    return std::vector<int32_t>(samples.begin(), samples.begin() + nBands);
}

// The frequency in Hz of bin k of a block of nSamples.
double BinFrequency(double dBin, int32_t nSamples)
{
    return dBin * kRate / (nSamples / 2);
}

// Frames nFirst on of a sine of dFrequency Hz and peak dDecibels below
// full scale, the same on both channels, as nBits-bit samples (16 or 24)
// that the check tool scales to 32 bits.
std::vector<int32_t> Sine(double dFrequency, double dDecibels, int32_t nSamples, int64_t nFirst = 0, int nBits = 16)
{
    const double dPeak = ((1 << (nBits - 1)) - 1) * std::pow(10.0, dDecibels / 20);
    std::vector<int32_t> samples(nSamples);
    for (int32_t i = 0; i < nSamples / 2; ++i) {
        const double dValue = dPeak * std::sin(2 * kPi * dFrequency * static_cast<double>(nFirst + i) / kRate);
        samples[2 * i] = samples[2 * i + 1] = static_cast<int32_t>(std::lround(dValue)) * (1 << (32 - nBits));
    }
    return samples;
}

// Band 1's level for a sine that starts at phase 0 on its bin, or dBinsOff
// bins beside it.
int32_t OnBand1(double dDecibels, int32_t nSamples = kSamples, double dBinsOff = 0, int nBits = 16)
{
    const double dBin = PlainBandBin(1, nSamples, kBands) + dBinsOff;
    return Levels(Sine(BinFrequency(dBin, nSamples), dDecibels, nSamples, 0, nBits), kBands)[1];
}

const int kNoiseSeconds = 10;
const int kToneSeconds = 5;

int32_t WholeBlocks(int nSeconds)
{
    return static_cast<int32_t>(nSeconds * kRate / (kSamples / 2));
}

// What the documents' figures come from.
struct Figures {
    int32_t nFullScale;
    int32_t nHalfBinOff;
    int32_t nMinus20, nMinus40, nMinus60, nMinus80;
    // The mean rise of a full-scale sine's level for each doubling of the
    // block from 1024 to 65536 samples.
    double dPerDoubling;
    int32_t nMinus116Point5;
    // kNoiseSeconds of 16-bit noise of 1 LSB rms, the same on both
    // channels, from a fixed seed: rounded Gaussian values, whose variance
    // is the Gaussian's and a twelfth. The median and highest level of
    // every band of its whole blocks.
    double dNoiseRms;
    int32_t nNoiseMedian;
    int32_t nNoiseHighest;
    std::vector<int32_t> silence;
    // A -3 dBFS sine at 1 kHz over the whole blocks of kToneSeconds: each
    // band's lowest and highest level, and in how many blocks it was the
    // loudest; and the same sine on band 1's bin.
    std::vector<int32_t> toneLowest, toneHighest, toneLoudest;
    int32_t nMinus3OnBin;
};

void MeasureNoise(Figures* pFigures)
{
    std::mt19937 random(1);
    std::normal_distribution<double> gaussian(0.0, std::sqrt(1.0 - 1.0 / 12));
    std::vector<int32_t> levels;
    double dSquares = 0;
    for (int32_t b = 0; b < WholeBlocks(kNoiseSeconds); ++b) {
        std::vector<int32_t> samples(kSamples);
        for (int32_t i = 0; i < kSamples / 2; ++i) {
            const long nValue = std::lround(gaussian(random));
            dSquares += static_cast<double>(nValue) * nValue;
            samples[2 * i] = samples[2 * i + 1] = static_cast<int32_t>(nValue * 65536);
        }
        const std::vector<int32_t> blockLevels = Levels(samples, kBands);
        levels.insert(levels.end(), blockLevels.begin(), blockLevels.end());
    }
    pFigures->dNoiseRms = std::sqrt(dSquares / (WholeBlocks(kNoiseSeconds) * (kSamples / 2)));
    std::sort(levels.begin(), levels.end());
    pFigures->nNoiseMedian = levels[levels.size() / 2];
    pFigures->nNoiseHighest = levels.back();
}

void MeasureToneBetweenBins(Figures* pFigures)
{
    pFigures->toneLowest.assign(kBands, INT32_MAX);
    pFigures->toneHighest.assign(kBands, INT32_MIN);
    pFigures->toneLoudest.assign(kBands, 0);
    for (int32_t b = 0; b < WholeBlocks(kToneSeconds); ++b) {
        const std::vector<int32_t> levels = Levels(Sine(1000, -3, kSamples, int64_t{b} * (kSamples / 2)), kBands);
        for (int32_t j = 0; j < kBands; ++j) {
            pFigures->toneLowest[j] = std::min(pFigures->toneLowest[j], levels[j]);
            pFigures->toneHighest[j] = std::max(pFigures->toneHighest[j], levels[j]);
        }
        ++pFigures->toneLoudest[std::max_element(levels.begin(), levels.end()) - levels.begin()];
    }
    pFigures->nMinus3OnBin = OnBand1(-3);
}

const Figures& Measured()
{
    static Figures figures;
    static bool bMeasured = false;
    if (!bMeasured) {
        bMeasured = true;
        figures.nFullScale = OnBand1(0);
        figures.nHalfBinOff = OnBand1(0, kSamples, 0.5);
        figures.nMinus20 = OnBand1(-20);
        figures.nMinus40 = OnBand1(-40);
        figures.nMinus60 = OnBand1(-60);
        figures.nMinus80 = OnBand1(-80);
        int32_t nRise = 0;
        for (int32_t nBlock = 1024; nBlock < 65536; nBlock *= 2)
            nRise += OnBand1(0, 2 * nBlock) - OnBand1(0, nBlock);
        figures.dPerDoubling = nRise / 6.0;
        figures.nMinus116Point5 = OnBand1(-116.5, kSamples, 0, 24);
        MeasureNoise(&figures);
        figures.silence = Levels(std::vector<int32_t>(kSamples), kBands);
        MeasureToneBetweenBins(&figures);
    }
    return figures;
}

// Levels per decibel, from a full-scale sine to one 80 dB below.
double LevelsPerDecibel(const Figures& figures)
{
    return (figures.nFullScale - figures.nMinus80) / 80.0;
}

// A document's text with each run of blanks and line ends as one blank,
// and without the marks that begin a header's comment lines, so that a
// phrase matches however its lines are wrapped.
std::string Words(const std::string& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    EXPECT_TRUE(file.is_open()) << path;
    std::string words;
    std::string word;
    while (file >> word) {
        if (word != "//")
            words += word + " ";
    }
    return words;
}

// pszFormat with one number.
template <typename T> std::string Phrase(const char* pszFormat, T value)
{
    char szText[256];
    snprintf(szText, sizeof szText, pszFormat, value);
    return szText;
}

// A level as the Markdown pages write it, a negative one with the minus
// sign.
std::string MarkdownLevel(int32_t nLevel)
{
    return nLevel < 0 ? "\xE2\x88\x92" + std::to_string(-nLevel) : std::to_string(nLevel);
}

void ExpectPhrases(const std::string& path, const std::vector<std::string>& phrases)
{
    const std::string words = Words(path);
    for (const std::string& phrase : phrases)
        EXPECT_NE(words.find(phrase), std::string::npos) << path << " does not say \"" << phrase << "\"";
}

class LevelFigures : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GetFFTSp() != nullptr); }
};

TEST_F(LevelFigures, TheSignalsAreWhatTheDocumentsSay)
{
    const Figures& figures = Measured();
    EXPECT_NEAR(figures.dNoiseRms, 1.0, 0.01);
    EXPECT_EQ(std::count(figures.silence.begin(), figures.silence.end(), figures.silence[0]), kBands);
    // The tone between bins: band 1 or band 2 the loudest in every block,
    // each in some.
    EXPECT_EQ(figures.toneLoudest[1] + figures.toneLoudest[2], WholeBlocks(kToneSeconds));
    EXPECT_GT(figures.toneLoudest[1], 0);
    EXPECT_GT(figures.toneLoudest[2], 0);
    for (int32_t j = 1; j < kBands; ++j)
        EXPECT_EQ(PlainBandBin(j, kSamples, kBands), 32 * j);
    EXPECT_EQ(PlainBandBin(0, kSamples, kBands), 1);
}

TEST_F(LevelFigures, ReadmeTxtGivesThoseOfTheBuiltLibrary)
{
    const Figures& figures = Measured();
    const double dBandStep = BinFrequency(PlainBandBin(1, kSamples, kBands), kSamples);
    ExpectPhrases(
        TestArgument(2),
        {Phrase("band 1 %.1f Hz,", dBandStep),
         Phrase("band 2 %.1f Hz, and so on,", BinFrequency(PlainBandBin(2, kSamples, kBands), kSamples)),
         Phrase("%.1f Hz a band.", dBandStep), Phrase("about %.0f levels a decibel.", LevelsPerDecibel(figures)),
         Phrase("a full-scale sine on the band's frequency about %d ", figures.nFullScale),
         Phrase("the same sine at -20 dBFS about %d ", figures.nMinus20),
         Phrase("each doubling of the block about %.0f more ", figures.dPerDoubling),
         Phrase("a 24-bit sine 116.5 dB below full scale %d ", figures.nMinus116Point5),
         Phrase("quieter still: 16-bit noise of 1 LSB rms below 0: median %d,", figures.nNoiseMedian) +
             Phrase(" at most %d in 10 seconds ", figures.nNoiseHighest),
         Phrase("digital silence (every sample 0) %d ", figures.silence[0]),
         Phrase("At 1 kHz, bin %.1f,", 1000 / BinFrequency(1, kSamples)),
         Phrase("a -3 dBFS sine reads %d", figures.toneLowest[1]) + Phrase(" to %d in band 1", figures.toneHighest[1]) +
             Phrase(" and %d", figures.toneLowest[2]) + Phrase(" to %d in band 2,", figures.toneHighest[2]),
         Phrase("on band 1's frequency the same sine reads %d.", figures.nMinus3OnBin)});
    EXPECT_LT(figures.nNoiseMedian, 0);
}

// The table's row of a sine nDecibels below full scale, with its minus sign.
std::string DecibelRow(int nDecibels, int32_t nLevel)
{
    return "| \xE2\x88\x92" + std::to_string(nDecibels) + " dBFS | " + MarkdownLevel(nLevel) + " |";
}

TEST_F(LevelFigures, CheckToolPageGivesThoseOfTheBuiltLibrary)
{
    const Figures& figures = Measured();
    ExpectPhrases(TestArgument(3),
                  {Phrase("| full scale | %d |", figures.nFullScale),
                   Phrase("| full scale, half a bin off | %d |", figures.nHalfBinOff), DecibelRow(20, figures.nMinus20),
                   DecibelRow(40, figures.nMinus40), DecibelRow(60, figures.nMinus60), DecibelRow(80, figures.nMinus80),
                   "| 16-bit noise of 1 LSB rms, 10 seconds | median " + MarkdownLevel(figures.nNoiseMedian) +
                       ", at most " + MarkdownLevel(figures.nNoiseHighest) + " |",
                   "| silence | " + MarkdownLevel(figures.silence[0]) + " |",
                   Phrase("about %.0f levels per dB", LevelsPerDecibel(figures)),
                   Phrase("150 is about %.0f dB below it", (figures.nFullScale - 150) / LevelsPerDecibel(figures)),
                   Phrase("adds about %.0f levels to a tone on its bin", figures.dPerDoubling)});
}

TEST_F(LevelFigures, TheHeaderGivesTheBinsOfTheCheckToolsBands)
{
    ExpectPhrases(TestArgument(4),
                  {Phrase("band 1 reports bin %d,", PlainBandBin(1, kSamples, kBands)) +
                       Phrase(" %.1f Hz,", BinFrequency(PlainBandBin(1, kSamples, kBands), kSamples)),
                   Phrase("band 2 bin %d,", PlainBandBin(2, kSamples, kBands)) +
                       Phrase(" %.1f Hz.", BinFrequency(PlainBandBin(2, kSamples, kBands), kSamples))});
}

}
