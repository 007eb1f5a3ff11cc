// Where the check tool draws each band, against the plain model every
// oracle trusts: at every block size a user may give, and at blocks that
// are no multiple of 4, where the last bins are clamped.
#include "reference_host/host_app/bands/band_bins.h"
#include "testing/plain_model/plain_model.h"

#include <gtest/gtest.h>

#include <string>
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

// Band 0 from bin 0, every other band from the bin the model says it
// reports, and the last band up to the top bin.
void ExpectTheModelsBins(int32_t nBlock, int32_t nBands)
{
    SCOPED_TRACE(std::to_string(nBands) + " bands of " + std::to_string(nBlock));
    ASSERT_EQ(BandFirstBin(0, nBlock, nBands), 0);
    for (int32_t j = 1; j < nBands; ++j)
        ASSERT_EQ(BandFirstBin(j, nBlock, nBands), PlainBandBin(j, nBlock, nBands)) << "band " << j;
    ASSERT_EQ(BandFirstBin(nBands, nBlock, nBands), nBlock / 4);
}

TEST(BandBinsTest, EachBandStartsAtTheBinTheModelSaysItReports)
{
    for (int32_t nBlock = 8; nBlock <= 1048576; nBlock *= 2)
        for (int32_t nBands : BandCounts(nBlock))
            ExpectTheModelsBins(nBlock, nBands);
}

TEST(BandBinsTest, BandsPastTheLastBinStartAtItAtAnyBlock)
{
    // With more bands than bins, and a block that is no multiple of 4, the
    // step reaches the bin past the last computed one.
    for (int32_t nBlock = 8; nBlock <= 300; ++nBlock)
        for (int32_t nBands = 1; nBands <= nBlock / 2 + 1; ++nBands)
            ExpectTheModelsBins(nBlock, nBands);
}

}
