#include "reference_host/host_app/bands/band_bins.h"

#include "sonabar/include/get_fft_sp.h"

int32_t BandFirstBin(int32_t nBand, int32_t nBlock, int32_t nBands)
{
    if (nBand == 0)
        return 0;
    if (nBand == nBands)
        return nBlock / 4;
    return SonabarBandBin(nBand, nBlock, nBands);
}
