#include "reference_host/host_app/bands/band_bins.h"

#include <gtest/gtest.h>

namespace {

struct BinCase {
    int32_t nBlock, nBands, nBand, nBin;
};

TEST(BandBinsTest, EachBandReportsTheBinTheLibraryPicks)
{
    const BinCase kCases[] = {
        {4096, 32, 0, 1},    {4096, 32, 1, 32},
        {4096, 32, 31, 992}, {4096, 1024, 46, 46},
        {4096, 3, 1, 341},   {4096, 3, 2, 682},
        {8, 2, 0, 1},        {8, 2, 1, 1},
        {2048, 48, 47, 501}, {1048576, 262144, 262143, 262143},
    };
    for (const BinCase& c : kCases)
        EXPECT_EQ(BandBin(c.nBand, c.nBlock, c.nBands), c.nBin)
            << c.nBands << " bands of " << c.nBlock << ", band " << c.nBand;
}

// A band stands for the bins from its own up to the next band's, band 0
// from bin 0, which it reports as bin 1, and the last up to the top.
TEST(BandBinsTest, EachBandStandsForTheBinsUpToTheNextBands)
{
    const BinCase kCases[] = {
        {4096, 32, 0, 0},
        {4096, 32, 1, 32},
        {4096, 32, 32, 1024},
        {4096, 3, 1, 341},
        {4096, 3, 3, 1024},
        {8, 2, 0, 0},
        {8, 2, 1, 1},
        {8, 2, 2, 2},
        {16, 3, 2, 2},
        {16, 3, 3, 4},
        {1048576, 262144, 262144, 262144},
    };
    for (const BinCase& c : kCases)
        EXPECT_EQ(BandFirstBin(c.nBand, c.nBlock, c.nBands), c.nBin)
            << c.nBands << " bands of " << c.nBlock << ", band " << c.nBand;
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
