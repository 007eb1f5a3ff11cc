// The level and band tables; the same cases hold on every build.
#include "sonabar/spectrum/spectrum_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct FoldCase {
    int32_t nLeft;
    int32_t nRight;
    float fMono;
};

TEST(FoldToMono, IsTheExactMeanRoundedToSingle)
{
    const FoldCase cases[] = {
        {0, 0, 0.0f},
        {1, 2, 1.5f},
        {-3, 3, 0.0f},
        {-7, -8, -7.5f},
        // Sums outside 32 bits: no wrap-around.
        {INT_MAX, INT_MAX, 2147483648.0f},
        {INT_MIN, INT_MIN, -2147483648.0f},
        {INT_MAX, 1, 1073741824.0f},
        {INT_MIN, -1, -1073741824.0f},
        {INT_MAX, INT_MIN, -0.5f},
        // 8388608.5 is not a float: round to nearest even.
        {16777217, 0, 8388608.0f},
    };
    for (const FoldCase& c : cases)
        EXPECT_EQ(FoldToMono(c.nLeft, c.nRight), c.fMono) << c.nLeft << " + " << c.nRight;
}

struct LevelCase {
    double dMagnitude;
    int32_t nLevel;
};

TEST(MagnitudeLevel, FollowsTheLogarithmicScale)
{
    const double dInf = std::numeric_limits<double>::infinity();
    const double dLow = std::exp(15.0 - 1.0 / 35.0);
    const double dHigh = std::exp(15.0 + 1.0 / 35.0);
    const LevelCase cases[] = {
        {1.0, -525},
        {10.0, -444}, // -444.41: toward zero, not -445
        {100.0, -363},
        {std::exp(15.0), 0},
        {1e7, 39},
        // The natural logarithm: base 10 would give -509 here.
        {std::exp(1.0), -490},
        // Only magnitudes within e^(15 +- 1/35) fold into 0.
        {dLow * (1 + 1e-9), 0},
        {dHigh * (1 - 1e-9), 0},
        {dLow * (1 - 1e-6), -1},
        {dHigh * (1 + 1e-6), 1},
        // Nothing to take the logarithm of.
        {0.0, 0},
        {dInf, 0},
        {std::nan(""), 0},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(MagnitudeLevel(c.dMagnitude), c.nLevel) << "magnitude " << c.dMagnitude;
}

struct BinCase {
    float fX;
    float fY;
    int32_t nLevel;
};

TEST(BinLevel, CombinesTheTwoComponents)
{
    const float fInf = std::numeric_limits<float>::infinity();
    const BinCase cases[] = {
        {3.0f, 4.0f, -468}, // magnitude 5
        {-10.0f, 0.0f, -444},
        {0.0f, -100.0f, -363},
        {0.0f, 0.0f, 0},
        {-0.0f, 0.0f, 0},
        {fInf, 0.0f, 0},
        {1.0f, -fInf, 0},
        {std::nanf(""), 1.0f, 0},
        // The extremes stay far inside 32 bits: ln(2^-149) and ln(2^128.5).
        {FLT_TRUE_MIN, 0.0f, -4139},
        {FLT_MAX, FLT_MAX, 2592},
    };
    for (const BinCase& c : cases)
        EXPECT_EQ(BinLevel(c.fX, c.fY), c.nLevel) << c.fX << ", " << c.fY;
}

struct BandCase {
    int32_t nSamples;
    int32_t nBands;
    std::vector<int32_t> bins;
};

std::vector<int32_t> BandBins(int32_t nSamples, int32_t nBands)
{
    std::vector<int32_t> bins;
    const BandMap bands(nSamples, nBands);
    for (int32_t j = 0; j < nBands; ++j)
        bins.push_back(bands.Bin(j));
    return bins;
}

TEST(BandMap, PicksOneBinPerBand)
{
    std::vector<int32_t> every8 = {1};
    for (int32_t j = 1; j < 32; ++j)
        every8.push_back(8 * j);
    const BandCase cases[] = {
        {1024, 32, every8},
        {32, 16, {1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}},
        {4096, 1, {1}},
        {8, 2, {1, 1}},
        // The step comes from nSamples * 0.25, which would reach bin m
        // here; the last computed bin stands in.
        {11, 4, {1, 1, 1, 1}},
        {15, 8, {1, 1, 1, 1, 1, 2, 2, 2}},
    };
    for (const BandCase& c : cases)
        EXPECT_EQ(BandBins(c.nSamples, c.nBands), c.bins) << c.nSamples << " samples, " << c.nBands << " bands";
}

TEST(BandMap, ManyMoreBandsThanBinsRepeatEachBin)
{
    const std::vector<int32_t> bins = BandBins(16, 100);
    ASSERT_EQ(bins.size(), 100u);
    for (int32_t j = 0; j < 100; ++j)
        EXPECT_EQ(bins[j], j < 50 ? 1 : j < 75 ? 2 : 3) << "band " << j;
}

TEST(BandMap, UpToAsManyBandsAsBinsNoBandReportsABinBelowItsIndex)
{
    // What lets the reported bins be gathered to the front in place.
    for (int32_t nSamples = 8; nSamples <= 1100; ++nSamples) {
        const int32_t nBins = nSamples / 4;
        for (int32_t nBands = 1; nBands <= nBins; ++nBands) {
            const BandMap bands(nSamples, nBands);
            ASSERT_TRUE(bands.LevelsInBandOrder());
            for (int32_t j = 0; j < nBands; ++j)
                ASSERT_GE(bands.Bin(j), j) << nSamples << " samples, " << nBands << " bands";
        }
        EXPECT_FALSE(BandMap(nSamples, nBins + 1).LevelsInBandOrder()) << nSamples << " samples";
    }
}

TEST(BandMap, FollowsExactArithmeticForEveryMultipleOfFour)
{
    // For these counts the band's bin is j * m / nBands, truncated. Where
    // that quotient is whole, the rounded double step may land just below
    // it and report the bin before; anywhere else the two agree, and no
    // band reaches past the last bin.
    for (int32_t nSamples = 8; nSamples <= 1024; nSamples += 4)
        for (int32_t nBands = 1; nBands <= 160; ++nBands) {
            const int32_t nBins = nSamples / 4;
            const BandMap bands(nSamples, nBands);
            for (int32_t j = 0; j < nBands; ++j) {
                const int32_t nBin = bands.Bin(j);
                const int64_t nProduct = int64_t(j) * nBins;
                const int32_t nExact = static_cast<int32_t>(nProduct / nBands);
                const bool bWhole = nProduct % nBands == 0;
                const int32_t nLowest = nExact == 0 ? 1 : bWhole ? std::max(nExact - 1, 1) : nExact;
                ASSERT_TRUE(nBin >= nLowest && nBin <= std::max(nExact, 1))
                    << nSamples << " samples, " << nBands << " bands, band " << j << ": bin " << nBin;
            }
        }
}

}
