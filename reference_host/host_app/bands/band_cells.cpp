/*
 * Splits bands and pixels among display cells with integer arithmetic. BandsOfCell rounds up where
 * CellOfBand rounds down, which makes them inverse to each other.
 */
#include "reference_host/host_app/bands/band_cells.h"

#include "reference_host/host_app/bands/band_bins.h"

#include <algorithm>

namespace {

// n * nNumerator / nDenominator rounded up, without overflow.
int32_t ScaledUp(int32_t n, int32_t nNumerator, int32_t nDenominator)
{
    return static_cast<int32_t>((static_cast<int64_t>(n) * nNumerator + nDenominator - 1) / nDenominator);
}

int32_t ScaledDown(int32_t n, int32_t nNumerator, int32_t nDenominator)
{
    return static_cast<int32_t>(static_cast<int64_t>(n) * nNumerator / nDenominator);
}

}

int32_t CellCount(int32_t nBands, int32_t nMost)
{
    return std::min(nBands, nMost);
}

Span BandsOfCell(int32_t nCell, int32_t nCells, int32_t nBands)
{
    // With 5 bands in 3 cells the spans are 0-2, 2-4 and 4-5, ends excluded, and CellOfBand sends
    // bands 0 to 4 to cells 0, 0, 1, 1, 2.
    return {ScaledUp(nCell, nBands, nCells), ScaledUp(nCell + 1, nBands, nCells)};
}

int32_t CellOfBand(int32_t nBand, int32_t nCells, int32_t nBands)
{
    return ScaledDown(nBand, nCells, nBands);
}

Span PixelsOfCell(int32_t nCell, int32_t nCells, int32_t nBands, int32_t nBlock, int32_t nPixels)
{
    const int32_t nBins = nBlock / 4;
    if (nBins > nPixels)
        return {ScaledDown(nCell, nPixels, nCells), ScaledDown(nCell + 1, nPixels, nCells)};
    auto firstPixel = [&](int32_t c) {
        // For c equal to nCells the first band is nBands, whose first bin is nBins, so the last
        // cell ends at nPixels.
        return ScaledDown(BandFirstBin(BandsOfCell(c, nCells, nBands).nFirst, nBlock, nBands), nPixels, nBins);
    };
    return {firstPixel(nCell), firstPixel(nCell + 1)};
}

int32_t LoudestOf(const int32_t* pLevels, Span bands)
{
    return *std::max_element(pLevels + bands.nFirst, pLevels + bands.nEnd);
}
