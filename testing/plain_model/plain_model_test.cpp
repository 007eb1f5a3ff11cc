// The model every oracle trusts, against levels and bins worked out by hand
// and against exact arithmetic.
#include "testing/plain_model/plain_model.h"
#include "testing/plain_model/worked_cases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PlainBinLevel, MatchesLevelsWorkedOutByHand)
{
    for (const WorkedLevel& c : kWorkedLevels)
        EXPECT_EQ(PlainBinLevel(c.fX, c.fY), c.nLevel) << c.fX << ", " << c.fY;
}

TEST(PlainBandBin, MatchesBinsWorkedOutByHand)
{
    for (const WorkedBandBin& c : kWorkedBandBins)
        EXPECT_EQ(PlainBandBin(c.nBand, c.nSamples, c.nBands), c.nBin)
            << c.nSamples << " samples, band " << c.nBand << " of " << c.nBands;
}

TEST(PlainBandBin, FollowsExactArithmeticForEveryMultipleOfFour)
{
    // For these counts the band's bin is j * m / nBands, truncated. Where
    // that quotient is whole, the rounded double step may land just below
    // it and report the bin before; anywhere else the two agree, and no
    // band reaches past the last bin.
    for (int32_t nSamples = 8; nSamples <= 1024; nSamples += 4)
        for (int32_t nBands = 1; nBands <= 160; ++nBands) {
            const int32_t nBins = nSamples / 4;
            for (int32_t j = 0; j < nBands; ++j) {
                const int32_t nBin = PlainBandBin(j, nSamples, nBands);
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
