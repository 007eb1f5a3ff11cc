// Where the parts of the picture lie, for drawing it and for finding
// them again in a decoded picture.
#ifndef HOST_APP_PICTURE_LAYOUT_H
#define HOST_APP_PICTURE_LAYOUT_H

#include <stdint.h>

struct PlotRect {
    int x, y, nWidth, nHeight;
};

const int kPictureWidth = 1000;
const int kPictureHeight = 700;
const PlotRect kSpectrogramRect = {90, 60, 760, 300};
const PlotRect kLegendRect = {880, 60, 20, 300};
const PlotRect kBarChartRect = {90, 448, 760, 180};

// The pixel row of the spectrogram through the middle of band nBand:
// bands stack from the bottom, band 0 lowest.
inline int SpectrogramBandY(int32_t nBand, int32_t nBands)
{
    const PlotRect& r = kSpectrogramRect;
    return r.y + r.nHeight - 1 - static_cast<int>((2 * nBand + 1) * static_cast<int64_t>(r.nHeight) / (2 * nBands));
}

// The pixel column of the bar chart through the middle of band nBand.
inline int BarChartBandX(int32_t nBand, int32_t nBands)
{
    const PlotRect& r = kBarChartRect;
    return r.x + static_cast<int>((2 * nBand + 1) * static_cast<int64_t>(r.nWidth) / (2 * nBands));
}

#endif
