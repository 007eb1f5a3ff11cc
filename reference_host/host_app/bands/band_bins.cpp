#include "reference_host/host_app/bands/band_bins.h"

int32_t BandBin(int32_t nBand, int32_t nBlock, int32_t nBands)
{
    const int32_t nBins = nBlock / 4;
    const int32_t nBin = BandFirstBin(nBand, nBlock, nBands);
    if (nBin == 0)
        return 1;
    return nBin < nBins ? nBin : nBins - 1;
}

int32_t BandFirstBin(int32_t nBand, int32_t nBlock, int32_t nBands)
{
    // The step is worked out first, as the library does, so that the bins are its.
    const double dStep = (nBlock * 0.25) / nBands;
    return nBand < nBands ? static_cast<int32_t>(nBand * dStep) : nBlock / 4;
}

double BandHz(int32_t nBand, uint32_t nSampleRate, int32_t nBlock, int32_t nBands)
{
    return BandBin(nBand, nBlock, nBands) * static_cast<double>(nSampleRate) / (nBlock / 2);
}
