// The model every oracle trusts, against levels and bins worked out by hand.
#include "testing/plain_model/plain_model.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace {

struct LevelCase {
    float fX;
    float fY;
    int32_t nLevel;
};

TEST(PlainBinLevel, MatchesLevelsWorkedOutByHand)
{
    const float kInf = std::numeric_limits<float>::infinity();
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const LevelCase cases[] = {
        {10.0f, 0.0f, -444},
        {100.0f, 0.0f, -363},
        {1e7f, 0.0f, 39},
        {3.0f, -4.0f, -468},
        {1.0f, 0.0f, -525},
        {0.0f, 1e-3f, -766},
        {FLT_TRUE_MIN, 0.0f, -4139},
        {-FLT_MAX, 0.0f, 2580},
        // The squares overflow a float but not a double.
        {FLT_MAX, FLT_MAX, 2592},
        {0.0f, 0.0f, 0},
        {-0.0f, 0.0f, 0},
        {kInf, 0.0f, 0},
        {1.0f, -kInf, 0},
        {kNaN, 1.0f, 0},
        {kInf, kNaN, 0},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(PlainBinLevel(c.fX, c.fY), c.nLevel) << c.fX << ", " << c.fY;
}

struct BandCase {
    int32_t nSamples;
    int32_t nBands;
    int32_t nBand;
    int32_t nBin;
};

TEST(PlainBandBin, MapsBandsToComputedBins)
{
    const BandCase cases[] = {
        {16, 3, 0, 1},
        {16, 3, 1, 1},
        {16, 3, 2, 2},
        {16, 100, 49, 1},
        {16, 100, 50, 2},
        {16, 100, 99, 3},
        // 11 samples: bins 0 and 1 only.
        {11, 4, 3, 1},
        {4096, 512, 511, 1022},
        // 147 * (4 / 196) is just below 3: the step is worked out first.
        {16, 196, 147, 2},
    };
    for (const BandCase& c : cases)
        EXPECT_EQ(PlainBandBin(c.nBand, c.nSamples, c.nBands), c.nBin)
            << c.nSamples << " samples, band " << c.nBand << " of " << c.nBands;
}

}
