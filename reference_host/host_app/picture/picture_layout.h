// Where the parts of the picture lie, for drawing it and for finding
// them again in a decoded picture.
#ifndef REFERENCE_HOST_HOST_APP_PICTURE_PICTURE_LAYOUT_H
#define REFERENCE_HOST_HOST_APP_PICTURE_PICTURE_LAYOUT_H

#include "reference_host/host_app/bands/band_cells.h"
#include "reference_host/host_app/picture/image.h"

#include <stdint.h>

struct PlotRect {
    int x, y, nWidth, nHeight;
};

const int kPictureWidth = 1000;
const int kPictureHeight = 700;
const PlotRect kSpectrogramRect = {90, 60, 760, 300};
const PlotRect kLegendRect = {880, 60, 20, 300};
const PlotRect kBarChartRect = {90, 448, 760, 180};

// The mark of a band's peak over the run in the bar chart: a line this
// many pixels high on the peak's height, within the chart.
const Rgb kPeakMark = {120, 190, 255};
const int kPeakMarkHeight = 2;

// The rows of the picture that cell nCell of nCells takes in the
// spectrogram, of nBands bands of nBlock interleaved samples per call:
// cells stack from its bottom row, the lowest bands lowest.
inline Span SpectrogramRows(int32_t nCell, int32_t nCells, int32_t nBands, int32_t nBlock)
{
    const PlotRect& r = kSpectrogramRect;
    const Span up = PixelsOfCell(nCell, nCells, nBands, nBlock, r.nHeight);
    return {r.y + r.nHeight - up.nEnd, r.y + r.nHeight - up.nFirst};
}

// The columns of the picture that cell nCell of nCells takes in the bar
// chart: cells run from its left edge, the lowest bands first.
inline Span BarChartColumns(int32_t nCell, int32_t nCells, int32_t nBands, int32_t nBlock)
{
    const PlotRect& r = kBarChartRect;
    const Span across = PixelsOfCell(nCell, nCells, nBands, nBlock, r.nWidth);
    return {r.x + across.nFirst, r.x + across.nEnd};
}

#endif
