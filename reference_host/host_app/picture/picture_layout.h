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

// The middle of the pixels of the cell that shows band nBand along nPixels.
inline int BandMiddle(int32_t nBand, int32_t nBands, int32_t nBlock, int32_t nPixels)
{
    const int32_t nCells = CellCount(nBands, nPixels);
    const Span pixels = PixelsOfCell(CellOfBand(nBand, nCells, nBands), nCells, nBands, nBlock, nPixels);
    return (pixels.nFirst + pixels.nEnd - 1) / 2;
}

// The pixel row of the spectrogram that shows band nBand of a run of nBlock
// samples per call: bands stack from the bottom, band 0 lowest.
inline int SpectrogramBandY(int32_t nBand, int32_t nBands, int32_t nBlock)
{
    const PlotRect& r = kSpectrogramRect;
    return r.y + r.nHeight - 1 - BandMiddle(nBand, nBands, nBlock, r.nHeight);
}

// The pixel column of the bar chart that shows band nBand.
inline int BarChartBandX(int32_t nBand, int32_t nBands, int32_t nBlock)
{
    const PlotRect& r = kBarChartRect;
    return r.x + BandMiddle(nBand, nBands, nBlock, r.nWidth);
}

#endif
