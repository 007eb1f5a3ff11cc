// The level paths against the plain model (testing/plain_model): millions
// of inputs, random and next to every truncation step, on each build
// against that build's own logarithm. Every kernel, the scalar one
// and the one four bins at a time, gets the same component pairs.
#include "sonabar/spectrum/spectrum_math.h"
#include "sonabar/spectrum/four_lane_levels.h"

#include "testing/plain_model/plain_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

double Magnitude(float fX, float fY)
{
    return std::sqrt(double(fX) * double(fX) + double(fY) * double(fY));
}

float FloatFromBits(uint32_t nBits)
{
    float f;
    std::memcpy(&f, &nBits, sizeof f);
    return f;
}

// The squared magnitude where the exact level is dLevel: 17.5 ln s - 525 = dLevel.
double StepSquared(double dLevel)
{
    return std::exp((dLevel + 525) / 17.5);
}

std::string HexFloat(double d)
{
    char sz[40];
    snprintf(sz, sizeof sz, "%a", d);
    return sz;
}

// Component pairs, kept as the two halves a spectrum has them in.
struct Pairs {
    std::vector<float> xs;
    std::vector<float> ys;
    void Add(float fX, float fY)
    {
        xs.push_back(fX);
        ys.push_back(fY);
    }
};

// Two floats whose squared magnitude in double is dSquared within about
// 2^-40 of it: x nBelow floats below its root, y making up the rest.
void AddPairOfSquared(Pairs& pairs, double dSquared, int nBelow = 1)
{
    float fX = static_cast<float>(std::sqrt(dSquared));
    for (int i = 0; i < nBelow; ++i)
        fX = std::nextafter(fX, 0.0f);
    const double dRest = dSquared - double(fX) * double(fX);
    pairs.Add(fX, dRest > 0 ? static_cast<float>(std::sqrt(dRest)) : 0.0f);
}

// A way of turning runs of component pairs into levels.
struct Kernel {
    const char* pszName;
    void (*pfnLevels)(const float* pX, const float* pY, int32_t nCount, int32_t* pLevels);
};

void ScalarLevels(const float* pX, const float* pY, int32_t nCount, int32_t* pLevels)
{
    for (int32_t i = 0; i < nCount; ++i)
        pLevels[i] = BinLevel(pX[i], pY[i]);
}

const Kernel kKernels[] = {{"scalar", ScalarLevels}, {"four at a time", LevelsOfBins}};

// Runs the kernel over all the pairs at once and expects the plain level for
// each; reports the first few that differ, so a fault shows without
// millions of lines.
void ExpectPlainLevels(const Kernel& kernel, const Pairs& pairs)
{
    const int32_t nCount = static_cast<int32_t>(pairs.xs.size());
    std::vector<int32_t> levels(nCount);
    kernel.pfnLevels(pairs.xs.data(), pairs.ys.data(), nCount, levels.data());
    int nMismatches = 0;
    for (int32_t i = 0; i < nCount; ++i) {
        const int32_t nPlain = PlainBinLevel(pairs.xs[i], pairs.ys[i]);
        if (levels[i] != nPlain && ++nMismatches <= 5)
            ADD_FAILURE() << kernel.pszName << ": bin " << HexFloat(pairs.xs[i]) << ", " << HexFloat(pairs.ys[i])
                          << ": " << levels[i] << ", plain " << nPlain;
    }
    EXPECT_EQ(nMismatches, 0) << kernel.pszName << ", of " << nCount << " pairs";
}

// The levels every kernel must get right: both parts at random (negative,
// subnormal, infinite and NaN ones too) and audio-sized.
Pairs RandomPairs()
{
    Pairs pairs;
    std::mt19937 random(4);
    for (int i = 0; i < 1000000; ++i)
        pairs.Add(FloatFromBits(random()), FloatFromBits(random()));
    std::uniform_real_distribution<float> audio(-1e9f, 1e9f);
    for (int i = 0; i < 1000000; ++i)
        pairs.Add(audio(random), audio(random));
    return pairs;
}

TEST(LevelKernels, EqualThePlainFormulaForRandomComponents)
{
    const Pairs pairs = RandomPairs();
    for (const Kernel& kernel : kKernels)
        ExpectPlainLevels(kernel, pairs);
}

// Pairs next to every step two floats reach, on both sides: a real part
// next to the step's magnitude and a small imaginary part whose square
// moves the sum by 2^-24 down to 2^-60 of it, sums far finer than one float
// step; and pairs whose level lies at chosen distances from the step, from
// 1e-9 to 1e-4, across both windows and past them.
Pairs StepPairs()
{
    Pairs pairs;
    const int32_t nLowest = PlainBinLevel(FLT_TRUE_MIN, 0.0f);
    const int32_t nHighest = PlainBinLevel(FLT_MAX, FLT_MAX);
    std::mt19937 random(6);
    std::uniform_real_distribution<double> anyDistance(-1e-4, 1e-4);
    for (int32_t nLevel = nLowest; nLevel <= nHighest; ++nLevel) {
        const float fNearest = static_cast<float>(std::sqrt(StepSquared(nLevel)));
        float fX = fNearest;
        for (int i = 0; i < 3; ++i)
            fX = std::nextafter(fX, 0.0f);
        for (int i = 0; i < 7; ++i, fX = std::nextafter(fX, INFINITY))
            for (int nShift = 12; nShift <= 30; ++nShift)
                pairs.Add(fX, std::ldexp(fX, -nShift));
        for (double dDistance : {1e-9, 1e-7, 1e-6, 3e-6, 1e-5, 2e-5, 2.8e-5, 3.2e-5, 5e-5, 1e-4})
            for (double dSide : {-1.0, 1.0})
                AddPairOfSquared(pairs, StepSquared(nLevel + dSide * dDistance));
        for (int i = 0; i < 8; ++i)
            AddPairOfSquared(pairs, StepSquared(nLevel + anyDistance(random)));
    }
    return pairs;
}

TEST(LevelKernels, EqualThePlainFormulaNextToEveryStepTwoFloatsReach)
{
    const Pairs pairs = StepPairs();
    for (const Kernel& kernel : kKernels)
        ExpectPlainLevels(kernel, pairs);
}

// The four-at-a-time series errs most, by up to 2.25e-5, where the
// significand of the squared magnitude is next to 1 or 2, and its rounding
// adds up to 3.7e-6. Pairs next to every step whose magnitude lies there,
// from a hair to just past the window away, each distance made of 16
// different pairs, so that their roundings differ: a window under 2.3e-5
// gives the wrong level for some of them. (A window that does not cover
// the bound does not build.)
TEST(LevelKernels, EqualThePlainFormulaWhereTheSeriesErrsMost)
{
    Pairs pairs;
    for (int nExponent = -100; nExponent < 128; ++nExponent) {
        const double dPower = std::ldexp(1.0, nExponent);
        const double dLevelOfPower = 17.5 * std::log(dPower) - 525.0;
        // Steps within 0.1 of a level above the power and below the next.
        for (int32_t nLevel : {static_cast<int32_t>(std::ceil(dLevelOfPower)),
                               static_cast<int32_t>(std::floor(dLevelOfPower + 17.5 * std::log(2.0)))}) {
            const double dSquared = StepSquared(nLevel);
            if (std::fabs(std::log2(dSquared) - std::round(std::log2(dSquared))) > 0.1 / 12.13)
                continue;
            for (double dDistance = 1e-7; dDistance < kSingleLevelWindow * 1.2; dDistance += 2e-7)
                for (double dSide : {-1.0, 1.0})
                    for (int nBelow = 1; nBelow <= 16; ++nBelow)
                        AddPairOfSquared(pairs, StepSquared(nLevel + dSide * dDistance), nBelow);
        }
    }
    ASSERT_GT(pairs.xs.size(), 100000u);
    for (const Kernel& kernel : kKernels)
        ExpectPlainLevels(kernel, pairs);
}

TEST(FourLaneLevels, ConstantsAreTheirDefinitionsRoundedToSingle)
{
    // Worked out anew in long double, far finer than a single's ulp.
    const long double ldLn2 = std::log(2.0L);
    const long double ldC = static_cast<float>(std::sqrt(2.0L));
    EXPECT_EQ(kSingleSqrt2, static_cast<float>(std::sqrt(2.0L)));
    EXPECT_EQ(kSingleOctaveRest, static_cast<float>(17.5L * ldLn2 - 12.125L));
    EXPECT_EQ(kSingleLevelOffset,
              static_cast<float>(2067.0L - 127.0L * 17.5L * ldLn2 + 17.5L * std::log(ldC) - 525.0L));
}

TEST(FourLaneLevels, StayWithinTheirBound)
{
    // Random parts, and squares next to powers of two, where the series errs
    // most, in every binade of the range.
    Pairs pairs;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> significand(1.0f, 2.0f);
    std::uniform_int_distribution<int> exponent(-49, 62);
    for (int i = 0; i < 400000; ++i)
        pairs.Add(std::ldexp(significand(random), exponent(random)), std::ldexp(significand(random), exponent(random)));
    for (int nExponent = -100; nExponent < 126; ++nExponent)
        for (double dOffset : {1e-7, 1e-5, 1e-3})
            for (int i = 0; i < 8; ++i) {
                AddPairOfSquared(pairs, std::ldexp(1.0 + i * dOffset, nExponent));
                AddPairOfSquared(pairs, std::ldexp(2.0 - (i + 1) * dOffset, nExponent));
            }

    double dWorst = 0.0;
    for (size_t i = 0; i + 4 <= pairs.xs.size(); i += 4) {
        const FourLevelStart start = StartFourLevels(_mm_loadu_ps(&pairs.xs[i]), _mm_loadu_ps(&pairs.ys[i]));
        const FourLevelSeries series = SeriesOfFourLevels(start.vfU);
        int32_t whole[4];
        float offsets[4], firsts[4], rests[4], inRange[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(whole), start.vnWhole);
        _mm_storeu_ps(offsets, start.vfOffset);
        _mm_storeu_ps(firsts, series.vfFirst);
        _mm_storeu_ps(rests, series.vfRest);
        _mm_storeu_ps(inRange, start.vbInRange);
        for (int nLane = 0; nLane < 4; ++nLane) {
            ASSERT_NE(inRange[nLane], 0.0f) << HexFloat(pairs.xs[i + nLane]) << ", " << HexFloat(pairs.ys[i + nLane]);
            const double dApproximate = whole[nLane] + (double(firsts[nLane]) + offsets[nLane] + rests[nLane]);
            dWorst = std::max(dWorst, std::fabs(dApproximate - PlainUntruncatedLevel(Magnitude(pairs.xs[i + nLane],
                                                                                               pairs.ys[i + nLane]))));
        }
    }
    EXPECT_LE(dWorst, kSingleLevelError);
}

// The lanes four at a time takes are those whose single-precision sum of
// squares lies where its error bound is proven, [2^-100, FLT_MAX]; every
// other lane is left to the scalar path, whatever its level.
TEST(FourLaneLevels, TrustOnlyTheRangeTheirBoundIsProvenFor)
{
    const float fInf = INFINITY;
    const struct {
        float fX;
        float fY;
        bool bInRange;
    } cases[] = {
        {0x1p-50f, 0.0f, true}, // 2^-100, the lowest
        {std::nextafter(0x1p-50f, 0.0f), 0.0f, false},
        {0x1p-51f, 0x1p-51f, false}, // 2^-101
        {0x1p-63f, 0.0f, false}, // 2^-126, the lowest normal float
        {0x1p-58f, 0x1p-70f, false}, // 2^-116 with a square that underflows
        {0x1.fffffep63f, 0.0f, true}, // just below FLT_MAX
        {0x1p64f, 0.0f, false}, // the square overflows
        {0x1.8p63f, 0x1.8p63f, false}, // each square fits, their sum does not
        {0.0f, 0.0f, false},
        {fInf, 0.0f, false},
        {NAN, 1.0f, false},
    };
    for (const auto& c : cases) {
        const FourLevelStart start = StartFourLevels(_mm_set1_ps(c.fX), _mm_set1_ps(c.fY));
        EXPECT_EQ(_mm_movemask_ps(start.vbInRange), c.bInRange ? 0xF : 0) << HexFloat(c.fX) << ", " << HexFloat(c.fY);
    }
}

TEST(LevelsOfBins, TakesTheScalarPathWhereverALaneIsNotSure)
{
    // Runs of every length up to 13 with one bin at every place whose level
    // four at a time cannot be sure of: outside its range, or on a step.
    const float fInf = INFINITY;
    const float fOnStep = static_cast<float>(std::sqrt(StepSquared(-525.0))); // magnitude 1
    const Pairs odd = [&] {
        Pairs p;
        for (float f : {0.0f, -0.0f, fInf, NAN, FLT_TRUE_MIN, 0x1p-51f, 0x1p64f, FLT_MAX, fOnStep})
            p.Add(f, 0.0f);
        return p;
    }();
    std::mt19937 random(8);
    std::uniform_real_distribution<float> audio(-1e9f, 1e9f);
    for (size_t nOdd = 0; nOdd < odd.xs.size(); ++nOdd)
        for (int32_t nCount = 1; nCount <= 13; ++nCount)
            for (int32_t nAt = 0; nAt < nCount; ++nAt) {
                Pairs pairs;
                for (int32_t i = 0; i < nCount; ++i) {
                    if (i == nAt)
                        pairs.Add(odd.xs[nOdd], odd.ys[nOdd]);
                    else
                        pairs.Add(audio(random), audio(random));
                }
                ExpectPlainLevels(kKernels[1], pairs);
            }
}

}
