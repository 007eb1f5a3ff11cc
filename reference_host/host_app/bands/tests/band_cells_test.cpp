#include "reference_host/host_app/bands/band_cells.h"

#include <gtest/gtest.h>

namespace {

// Every band lies in exactly one cell, in order, and the cell CellOfBand
// names is the one whose span holds it; the pixels of the cells tile the
// whole length, each cell with a pixel at least, at blocks whose bins are
// wider than a pixel and narrower.
TEST(BandCellsTest, CellsTileTheBandsAndThePixels)
{
    const struct {
        int32_t nBands, nBlock;
    } kRuns[] = {{1, 8},      {2, 8},      {3, 16},      {7, 64},      {1, 4096},        {7, 4096},
                 {300, 4096}, {301, 4096}, {1024, 4096}, {3, 1048576}, {262144, 1048576}};
    for (const auto& run : kRuns) {
        for (int32_t nPixels : {1, 3, 64, 300, 760}) {
            const int32_t nBands = run.nBands;
            SCOPED_TRACE(std::to_string(nBands) + " bands of " + std::to_string(run.nBlock) + " over " +
                         std::to_string(nPixels));
            const int32_t nCells = CellCount(nBands, nPixels);
            EXPECT_EQ(nCells, std::min(nBands, nPixels));
            int32_t nNextBand = 0, nNextPixel = 0;
            for (int32_t c = 0; c < nCells; ++c) {
                const Span bands = BandsOfCell(c, nCells, nBands);
                EXPECT_EQ(bands.nFirst, nNextBand);
                EXPECT_GT(bands.nEnd, bands.nFirst) << "cell " << c << " shows no band";
                for (int32_t j = bands.nFirst; j < bands.nEnd; j += 97)
                    EXPECT_EQ(CellOfBand(j, nCells, nBands), c);
                EXPECT_EQ(CellOfBand(bands.nEnd - 1, nCells, nBands), c);
                nNextBand = bands.nEnd;
                const Span pixels = PixelsOfCell(c, nCells, nBands, run.nBlock, nPixels);
                EXPECT_EQ(pixels.nFirst, nNextPixel);
                EXPECT_GT(pixels.nEnd, pixels.nFirst) << "cell " << c << " has no pixel";
                nNextPixel = pixels.nEnd;
            }
            EXPECT_EQ(nNextBand, nBands);
            EXPECT_EQ(nNextPixel, nPixels);
        }
    }
}

TEST(BandCellsTest, ACellShowsTheLoudestOfItsBands)
{
    const int32_t levels[5] = {3, -7, 12, 12, 4};
    EXPECT_EQ(LoudestOf(levels, {0, 2}), 3);
    EXPECT_EQ(LoudestOf(levels, {1, 5}), 12);
    EXPECT_EQ(LoudestOf(levels, {1, 2}), -7);
}

}
