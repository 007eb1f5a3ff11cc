// The public header's band rule, as hosts compile it, against the plain
// model: in C++ and, in the Win32 build, in C (band_rule_in_c.c), as C99
// with SSE2 arithmetic and as gnu89 with GCC's x87 arithmetic, which keeps
// doubles at 64-bit precision under the mingw-w64 runtime.
#include "sonabar/include/get_fft_sp.h"
#include "testing/plain_model/plain_model.h"
#include "testing/plain_model/worked_cases.h"

#include <gtest/gtest.h>

#include <stdint.h>

#include <algorithm>
#include <string>
#include <vector>

#if defined(_WIN32)
#include "testing/float_state/float_state.h"

extern "C" {
int32_t CBandBinSse2(int32_t nBand, int32_t nSamples, int32_t nBands);
double CBandHzSse2(int32_t nBand, int32_t nSamples, int32_t nBands, double dSampleRate);
int32_t CBandBinX87(int32_t nBand, int32_t nSamples, int32_t nBands);
double CBandHzX87(int32_t nBand, int32_t nSamples, int32_t nBands, double dSampleRate);
}
#endif

namespace {

struct BandRule {
    const char* pszName;
    int32_t (*pfnBin)(int32_t nBand, int32_t nSamples, int32_t nBands);
    double (*pfnHz)(int32_t nBand, int32_t nSamples, int32_t nBands, double dSampleRate);
};

const BandRule kRules[] = {
    {"C++", SonabarBandBin, SonabarBandHz},
#if defined(_WIN32)
    {"C99, SSE2", CBandBinSse2, CBandHzSse2},
    {"gnu89, x87", CBandBinX87, CBandHzX87},
#endif
};

class BandRuleTest : public testing::Test {
#if defined(_WIN32)
protected:
    // The x87 at 64-bit precision, as the mingw-w64 runtime sets it, whatever
    // the test program started with.
    void SetUp() override
    {
        m_saved = ReadFloatState();
        FloatState extended = m_saved;
        extended.nX87Control = 0x037F;
        LoadFloatState(extended);
    }
    void TearDown() override
    {
        LoadFloatState(m_saved);
    }

private:
    FloatState m_saved;
#endif
};

TEST_F(BandRuleTest, GivesTheBinsWorkedOutByHand)
{
    for (const BandRule& rule : kRules)
        for (const WorkedBandBin& c : kWorkedBandBins)
            EXPECT_EQ(rule.pfnBin(c.nBand, c.nSamples, c.nBands), c.nBin)
                << rule.pszName << ": " << c.nSamples << " samples, band " << c.nBand << " of " << c.nBands;
}

// The first few bands where the rule and the model disagree, and how many.
void ExpectTheModelsBins(const BandRule& rule, int32_t nSamples, int32_t nBands, int& nDifferent)
{
    for (int32_t j = 0; j < nBands; ++j) {
        const int32_t nBin = rule.pfnBin(j, nSamples, nBands);
        const int32_t nModel = PlainBandBin(j, nSamples, nBands);
        if (nBin != nModel && ++nDifferent <= 5)
            ADD_FAILURE() << rule.pszName << ": " << nSamples << " samples, band " << j << " of " << nBands << ": bin "
                          << nBin << ", the model's " << nModel;
    }
}

TEST_F(BandRuleTest, GivesTheModelsBinAtEveryCountTheModelIsCheckedAt)
{
    // Every count up to 600 with up to twice as many bands as bins and one
    // more, as the library's band map is held to the model; every multiple
    // of 4 up to 1024 with up to 160 bands, as the model is held to exact
    // arithmetic.
    for (const BandRule& rule : kRules) {
        int nDifferent = 0;
        for (int32_t nSamples = 8; nSamples <= 1024; ++nSamples) {
            const int32_t nMapBands = nSamples <= 600 ? nSamples / 2 + 1 : 0;
            const int32_t nModelBands = nSamples % 4 == 0 ? 160 : 0;
            for (int32_t nBands = 1; nBands <= std::max(nMapBands, nModelBands); ++nBands)
                ExpectTheModelsBins(rule, nSamples, nBands, nDifferent);
        }
        EXPECT_EQ(nDifferent, 0) << rule.pszName;
    }
}

TEST_F(BandRuleTest, GivesTheModelsBinAtTheLargestCounts)
{
    const int32_t kMax = INT32_MAX;
    for (const BandRule& rule : kRules)
        for (int32_t nSamples : {1048576, 1048579, 1 << 30, kMax - 1, kMax})
            for (int32_t nBands : {1, 2, 3, 1000, 262144, 262145, 1 << 29, kMax})
                for (int32_t j : {0, 1, nBands / 3, nBands / 2, nBands - 2, nBands - 1}) {
                    if (j < 0 || j >= nBands)
                        continue;
                    EXPECT_EQ(rule.pfnBin(j, nSamples, nBands), PlainBandBin(j, nSamples, nBands))
                        << rule.pszName << ": " << nSamples << " samples, band " << j << " of " << nBands;
                }
}

TEST_F(BandRuleTest, GivesBinAndFrequency0WhereACallReportsNoBin)
{
    const int32_t kMin = INT32_MIN;
    const int32_t kMax = INT32_MAX;
    const struct {
        const char* pszWhy;
        int32_t nBand, nSamples, nBands;
    } kCases[] = {
        {"too few samples", 1, 7, 4},
        {"no samples", 0, 0, 4},
        {"negative samples", 0, -4096, 4},
        {"the most negative count", 0, kMin, 4},
        {"no bands", 0, 4096, 0},
        {"negative bands", 0, 4096, -32},
        {"the most negative bands", 0, 4096, kMin},
        {"a band below 0", -1, 4096, 32},
        {"the most negative band", kMin, 4096, 32},
        {"the band past the last", 32, 4096, 32},
        {"the largest band", kMax, 4096, 32},
        {"the largest band of as many", kMax, kMax, kMax},
    };
    for (const BandRule& rule : kRules)
        for (const auto& c : kCases) {
            EXPECT_EQ(rule.pfnBin(c.nBand, c.nSamples, c.nBands), 0) << rule.pszName << ": " << c.pszWhy;
            EXPECT_EQ(rule.pfnHz(c.nBand, c.nSamples, c.nBands, 44100.0), 0.0) << rule.pszName << ": " << c.pszWhy;
        }
}

TEST_F(BandRuleTest, ABandsFrequencyIsThatOfItsBin)
{
    const struct {
        int32_t nBand, nSamples, nBands;
        double dSampleRate, dHz;
    } kCases[] = {
        // 2048 points at 44.1 kHz: bins of 21.533 Hz; band 0 reports bin 1.
        {0, 4096, 32, 44100, 44100.0 / 2048},
        {1, 4096, 32, 44100, 32 * 44100.0 / 2048},
        {46, 4096, 1024, 44100, 46 * 44100.0 / 2048},
        {7, 4096, 32, 48000, 5250.0},
        // 11 samples: 5 points and bins 0 and 1, the last band's bin 2
        // clamped to 1.
        {3, 11, 4, 8000, 1600.0},
        {99, 16, 100, 8000, 3000.0},
        {511, 1048576, 512, 96000, 261632 * 96000.0 / 524288},
    };
    for (const BandRule& rule : kRules) {
        for (const auto& c : kCases)
            EXPECT_DOUBLE_EQ(rule.pfnHz(c.nBand, c.nSamples, c.nBands, c.dSampleRate), c.dHz)
                << rule.pszName << ": band " << c.nBand << " of " << c.nBands << ", " << c.nSamples << " samples";
        // Every band of the check tool's display at each rate it may meet.
        for (double dRate : {8000.0, 22050.0, 44100.0, 48000.0, 192000.0, 44100.5})
            for (int32_t j = 0; j < 32; ++j)
                EXPECT_DOUBLE_EQ(rule.pfnHz(j, 4096, 32, dRate), PlainBandBin(j, 4096, 32) * dRate / 2048)
                    << rule.pszName << ": band " << j << " at " << dRate << " Hz";
    }
}

}
