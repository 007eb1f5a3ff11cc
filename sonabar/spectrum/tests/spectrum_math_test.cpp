// The level and band tables; the same cases hold on every build.
#include "sonabar/spectrum/spectrum_math.h"

#include "testing/plain_model/plain_model.h"
#include "testing/plain_model/worked_cases.h"

#include <gtest/gtest.h>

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

// The rows worked out by hand that the plain model is held to, through
// both ways the library makes levels: one bin, and a run of bins.
TEST(BinLevel, GivesTheLevelsWorkedOutByHand)
{
    std::vector<float> xs, ys;
    for (const WorkedLevel& c : kWorkedLevels) {
        EXPECT_EQ(BinLevel(c.fX, c.fY), c.nLevel) << c.fX << ", " << c.fY;
        xs.push_back(c.fX);
        ys.push_back(c.fY);
    }
    std::vector<int32_t> levels(xs.size());
    LevelsOfBins(xs.data(), ys.data(), static_cast<int32_t>(xs.size()), levels.data());
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i], kWorkedLevels[i].nLevel) << "in a run: " << xs[i] << ", " << ys[i];
}

TEST(BandMap, GivesTheBinsWorkedOutByHand)
{
    for (const WorkedBandBin& c : kWorkedBandBins)
        EXPECT_EQ(BandMap(c.nSamples, c.nBands).Bin(c.nBand), c.nBin)
            << c.nSamples << " samples, band " << c.nBand << " of " << c.nBands;
}

TEST(BandMap, GivesThePlainModelsBinForEveryBand)
{
    // Every count up to 600, multiples of 4 or not, with up to twice as
    // many bands as bins and one more.
    for (int32_t nSamples = kMinSamples; nSamples <= 600; ++nSamples)
        for (int32_t nBands = 1; nBands <= nSamples / 2 + 1; ++nBands) {
            const BandMap bands(nSamples, nBands);
            for (int32_t j = 0; j < nBands; ++j)
                ASSERT_EQ(bands.Bin(j), PlainBandBin(j, nSamples, nBands))
                    << nSamples << " samples, " << nBands << " bands, band " << j;
        }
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

}
