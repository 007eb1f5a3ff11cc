// How the bands share the cells of a display, the pixels of the picture or
// the columns of the terminal. With no more bands than cells each band
// gets a run of whole cells; with more, a cell shows the loudest of the
// bands that begin in it, so that every band is drawn at any count.
#ifndef REFERENCE_HOST_HOST_APP_BANDS_BAND_CELLS_H
#define REFERENCE_HOST_HOST_APP_BANDS_BAND_CELLS_H

#include <stdint.h>

struct Span {
    int32_t nFirst;
    int32_t nEnd;
};

// The cells nBands bands take when up to nMost are there.
int32_t CellCount(int32_t nBands, int32_t nMost);

// The bands cell nCell of nCells shows; nCells <= nBands.
Span BandsOfCell(int32_t nCell, int32_t nCells, int32_t nBands);

// The cell of nCells that shows band nBand.
int32_t CellOfBand(int32_t nBand, int32_t nCells, int32_t nBands);

// The pixels cell nCell takes along an axis of nPixels from 0 Hz to half the
// sample rate, with nBands bands of nBlock interleaved samples per call: the
// frequencies of its bands' bins, from the first its first band stands for
// up to the next cell's. Where bins are narrower than pixels the cells share
// the pixels evenly instead, which is within a pixel of that and keeps a
// pixel for each.
Span PixelsOfCell(int32_t nCell, int32_t nCells, int32_t nBands, int32_t nBlock, int32_t nPixels);

// The highest of the levels of the bands in span.
int32_t LoudestOf(const int32_t* pLevels, Span bands);

#endif
