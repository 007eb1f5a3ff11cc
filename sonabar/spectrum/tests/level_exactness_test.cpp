// The fast level path against the plain formula MagnitudeLevel(sqrt(s)):
// millions of inputs, random and next to every truncation step, on each
// build against that build's own logarithm.
#include "spectrum_math.h"
#include "process_block.h"

#include "platform_standin.h"
#include "recording_fft.h"
#include "recording_int_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

int32_t PlainLevel(double dSquared)
{
    return MagnitudeLevel(std::sqrt(dSquared));
}

double FromBits(uint64_t nBits)
{
    double d;
    std::memcpy(&d, &nBits, sizeof d);
    return d;
}

uint64_t ToBits(double d)
{
    uint64_t nBits;
    std::memcpy(&nBits, &d, sizeof nBits);
    return nBits;
}

float FloatFromBits(uint32_t nBits)
{
    float f;
    std::memcpy(&f, &nBits, sizeof f);
    return f;
}

// The squared magnitude where the exact level is nLevel: 17.5 ln s - 525 = nLevel.
double StepSquared(int32_t nLevel)
{
    return std::exp((nLevel + 525) / 17.5);
}

// Counts inputs whose level differs from the plain formula's and reports
// the first few, so a fault shows without millions of lines.
class Mismatches {
public:
    void CheckSquared(double dSquared)
    {
        const int32_t nFast = SquaredMagnitudeLevel(dSquared);
        const int32_t nPlain = PlainLevel(dSquared);
        if (nFast != nPlain && ++m_nCount <= 5)
            ADD_FAILURE() << "squared magnitude " << HexFloat(dSquared) << ": " << nFast << ", plain " << nPlain;
    }
    void CheckBin(float fX, float fY)
    {
        const int32_t nFast = BinLevel(fX, fY);
        const int32_t nPlain = PlainLevel(double(fX) * double(fX) + double(fY) * double(fY));
        if (nFast != nPlain && ++m_nCount <= 5)
            ADD_FAILURE() << "bin " << HexFloat(fX) << ", " << HexFloat(fY) << ": " << nFast << ", plain " << nPlain;
    }
    int Count() const { return m_nCount; }

private:
    static std::string HexFloat(double d)
    {
        char sz[40];
        snprintf(sz, sizeof sz, "%a", d);
        return sz;
    }
    int m_nCount = 0;
};

TEST(ApproximateLevel, StaysWithinItsBound)
{
    // The truncated series errs most where |u| is largest, next to powers of
    // two; the random part covers every exponent of the range.
    const double dLowest = 0x1p-126;
    const double dHighest = std::nextafter(0x1p127, 0.0);
    std::vector<double> squares = { dLowest, dHighest, 1.0, 2.0, 0.5, std::sqrt(2.0), std::nextafter(2.0, 0.0),
                                    std::nextafter(1.0, 2.0), std::nextafter(0x1p64, 0.0) };
    std::mt19937_64 random(1);
    std::uniform_int_distribution<uint64_t> inRange(ToBits(dLowest), ToBits(dHighest));
    for (int i = 0; i < 1000000; ++i)
        squares.push_back(FromBits(inRange(random)));
    double dWorst = 0.0;
    for (double dSquared : squares) {
        const double dError = std::fabs(ApproximateLevel(dSquared) - (17.5 * std::log(dSquared) - 525.0));
        if (dError > dWorst)
            dWorst = dError;
    }
    EXPECT_LE(dWorst, kApproximateLevelError);
}

TEST(SquaredMagnitudeLevel, EqualsThePlainFormulaNextToEveryTruncationStep)
{
    // Every step of every normal double's level, approached from both sides
    // in ulp distances 1, 2, 3, 4, 6, 8, ... 2^34 and at random ones below
    // 2^34. The fallback window is about 2^28 ulps wide, so this crosses it
    // and goes 60 times past it, where only the approximation decides.
    std::vector<int64_t> offsets = { 0 };
    for (int64_t nPower = 1; nPower <= (int64_t(1) << 34); nPower *= 2)
        for (int64_t nOffset : { nPower, nPower + nPower / 2 })
            offsets.insert(offsets.end(), { nOffset, -nOffset });
    std::mt19937_64 random(2);
    std::uniform_int_distribution<int64_t> anyOffset(-(int64_t(1) << 34), int64_t(1) << 34);

    Mismatches mismatches;
    const int32_t nLowest = static_cast<int32_t>(17.5 * std::log(DBL_MIN) - 525.0);
    const int32_t nHighest = static_cast<int32_t>(17.5 * std::log(DBL_MAX) - 525.0);
    for (int32_t nLevel = nLowest; nLevel <= nHighest; ++nLevel) {
        const uint64_t nStep = ToBits(StepSquared(nLevel));
        for (int64_t nOffset : offsets)
            mismatches.CheckSquared(FromBits(nStep + nOffset));
        for (int i = 0; i < 32; ++i)
            mismatches.CheckSquared(FromBits(nStep + anyOffset(random)));
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

TEST(SquaredMagnitudeLevel, EqualsThePlainFormulaForEveryKindOfDouble)
{
    Mismatches mismatches;
    const double dInf = INFINITY;
    // The ends of the fast path's range and of the doubles.
    for (double dSquared : { 0x1p-126, std::nextafter(0x1p-126, 0.0), 0x1p127, std::nextafter(0x1p127, 0.0), 0.0, -0.0,
                             DBL_MIN, std::nextafter(DBL_MIN, 0.0), DBL_TRUE_MIN, DBL_MAX, dInf, -dInf, double(NAN),
                             -1.0, 1.0, -DBL_MIN })
        mismatches.CheckSquared(dSquared);
    // Random bit patterns: negative, subnormal, infinite and NaN ones too.
    std::mt19937_64 random(3);
    for (int i = 0; i < 2000000; ++i)
        mismatches.CheckSquared(FromBits(random()));
    EXPECT_EQ(mismatches.Count(), 0);
}

TEST(BinLevel, EqualsThePlainFormulaForRandomComponents)
{
    Mismatches mismatches;
    std::mt19937 random(4);
    // Any two floats, and audio-sized ones whose levels sit mid-scale.
    for (int i = 0; i < 1000000; ++i)
        mismatches.CheckBin(FloatFromBits(random()), FloatFromBits(random()));
    std::uniform_real_distribution<float> audio(-1e9f, 1e9f);
    for (int i = 0; i < 1000000; ++i)
        mismatches.CheckBin(audio(random), audio(random));
    EXPECT_EQ(mismatches.Count(), 0);
}

TEST(BinLevel, EqualsThePlainFormulaNextToEveryStepTwoFloatsReach)
{
    // A real part next to the step's magnitude and a small imaginary part
    // whose square moves the sum by 2^-24 down to 2^-60 of it: sums far
    // finer than one float step, on both sides of every step.
    Mismatches mismatches;
    const int32_t nLowest = BinLevel(FLT_TRUE_MIN, 0.0f);
    const int32_t nHighest = BinLevel(FLT_MAX, FLT_MAX);
    for (int32_t nLevel = nLowest; nLevel <= nHighest; ++nLevel) {
        const float fNearest = static_cast<float>(std::sqrt(StepSquared(nLevel)));
        float fX = fNearest;
        for (int i = 0; i < 3; ++i)
            fX = std::nextafter(fX, 0.0f);
        for (int i = 0; i < 7; ++i, fX = std::nextafter(fX, INFINITY))
            for (int nShift = 12; nShift <= 30; ++nShift)
                mismatches.CheckBin(fX, std::ldexp(fX, -nShift));
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

// Band j's bin worked out here anew: trunc(j * step) with the step from
// nSamples * 0.25, bin 0 reported as bin 1, nothing past the last computed
// bin.
int32_t PlainBandBin(int32_t nSamples, int32_t nBands, int32_t nBand)
{
    const double dStep = nSamples * 0.25 / nBands;
    const int32_t nBin = static_cast<int32_t>(std::trunc(nBand * dStep));
    return std::min(std::max(nBin, 1), nSamples / 4 - 1);
}

struct BlockCase {
    int32_t nSamples;
    int32_t nBands;
};

TEST(ProcessBlock, WritesThePlainLevelOfEachBandsBin)
{
    // The band table's blocks and the benchmark's: fewer, as many and many
    // more bands than bins, and counts that are not multiples of four.
    const BlockCase cases[] = { { 1024, 32 }, { 32, 16 }, { 4096, 1 }, { 8, 2 }, { 11, 4 }, { 15, 8 },
                                { 16, 100 }, { 1024, 16 }, { 4096, 32 }, { 4096, 1024 }, { 16384, 64 } };
    std::mt19937 random(5);
    std::uniform_real_distribution<float> component(-1e8f, 1e8f);
    for (const BlockCase& c : cases) {
        standin::Reset();
        std::vector<float> spectrum(c.nSamples / 2);
        for (float& f : spectrum)
            f = component(random);
        RecordingFFT fft(standin::Log());
        fft.transform = [&spectrum](int32_t nPoints, float* pData) { std::copy(spectrum.begin(), spectrum.begin() + nPoints, pData); };
        RecordingIntArray array(std::vector<int32_t>(std::max(c.nSamples, c.nBands), 0), standin::Log());
        ProcessBlock(&fft, &array, c.nSamples, c.nBands);

        const int32_t nBins = c.nSamples / 4;
        for (int32_t j = 0; j < c.nBands; ++j) {
            const int32_t nBin = PlainBandBin(c.nSamples, c.nBands, j);
            const double dX = spectrum[nBin];
            const double dY = spectrum[nBin + nBins];
            ASSERT_EQ(array.Values()[j], PlainLevel(dX * dX + dY * dY))
                << c.nSamples << " samples, " << c.nBands << " bands, band " << j;
        }
        EXPECT_EQ(standin::LiveAllocations(), 0);
    }
}

}
