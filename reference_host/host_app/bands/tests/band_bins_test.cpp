// The check tool's own reading of the band-to-bin rule, against the plain
// model every oracle trusts, at every block size a user may give.
#include "reference_host/host_app/bands/band_bins.h"
#include "testing/plain_model/plain_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every band count up to 1024 and, above it, counts that divide the bins
// and counts that do not, up to a band for every bin.
std::vector<int32_t> BandCounts(int32_t nBlock)
{
    const int32_t nBins = nBlock / 4;
    std::vector<int32_t> counts;
    for (int32_t nBands = 1; nBands <= nBins && nBands <= 1024; ++nBands)
        counts.push_back(nBands);
    for (int32_t nBands = 2048; nBands <= nBins; nBands *= 2)
        counts.insert(counts.end(), {nBands - 1, nBands, nBands + 1, nBands * 3 / 2});
    while (counts.back() > nBins)
        counts.pop_back();
    return counts;
}

// The first bin of a band is trunc(j * step) before bin 0 becomes 1. With
// twice the samples every step and product doubles exactly, so that bin is
// half of the one the model reports there.
int32_t ModelFirstBin(int32_t nBand, int32_t nBlock, int32_t nBands)
{
    return PlainBandBin(nBand, 2 * nBlock, nBands) / 2;
}

TEST(BandBinsTest, EachBandReportsTheModelsBinAndStandsForTheBinsUpToTheNextBands)
{
    for (int32_t nBlock = 8; nBlock <= 1048576; nBlock *= 2) {
        for (int32_t nBands : BandCounts(nBlock)) {
            SCOPED_TRACE(std::to_string(nBands) + " bands of " + std::to_string(nBlock));
            for (int32_t j = 0; j < nBands; ++j) {
                ASSERT_EQ(BandBin(j, nBlock, nBands), PlainBandBin(j, nBlock, nBands)) << "band " << j;
                ASSERT_EQ(BandFirstBin(j, nBlock, nBands), ModelFirstBin(j, nBlock, nBands)) << "band " << j;
            }
            // The last band runs to the top bin.
            ASSERT_EQ(BandFirstBin(nBands, nBlock, nBands), nBlock / 4);
        }
    }
}

TEST(BandBinsTest, ABandsFrequencyIsThatOfItsBin)
{
    // 2048 frames at 44.1 kHz: bins of 21.533 Hz.
    EXPECT_DOUBLE_EQ(BandHz(0, 44100, 4096, 32), 44100.0 / 2048);
    EXPECT_DOUBLE_EQ(BandHz(1, 44100, 4096, 32), 32 * 44100.0 / 2048);
    EXPECT_DOUBLE_EQ(BandHz(46, 44100, 4096, 1024), 46 * 44100.0 / 2048);
    EXPECT_DOUBLE_EQ(BandHz(7, 48000, 4096, 32), 5250.0);
}

}
