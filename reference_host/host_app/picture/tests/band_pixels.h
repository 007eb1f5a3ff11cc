// Where the tests look for a band in the picture: the middle of the cell
// that shows it, as the picture lays its cells out.
#ifndef REFERENCE_HOST_HOST_APP_PICTURE_TESTS_BAND_PIXELS_H
#define REFERENCE_HOST_HOST_APP_PICTURE_TESTS_BAND_PIXELS_H

#include "reference_host/host_app/bands/band_cells.h"
#include "reference_host/host_app/picture/picture_layout.h"

#include <stdint.h>

inline int Middle(Span pixels)
{
    return (pixels.nFirst + pixels.nEnd - 1) / 2;
}

// The row of the spectrogram that shows band nBand of a run of nBlock
// samples per call.
inline int SpectrogramBandY(int32_t nBand, int32_t nBands, int32_t nBlock)
{
    const int32_t nCells = CellCount(nBands, kSpectrogramRect.nHeight);
    return Middle(SpectrogramRows(CellOfBand(nBand, nCells, nBands), nCells, nBands, nBlock));
}

// The column of the bar chart that shows band nBand.
inline int BarChartBandX(int32_t nBand, int32_t nBands, int32_t nBlock)
{
    const int32_t nCells = CellCount(nBands, kBarChartRect.nWidth);
    return Middle(BarChartColumns(CellOfBand(nBand, nCells, nBands), nCells, nBands, nBlock));
}

#endif
