#include "spectrum/spectrum_math.h"

#include <math.h>

float FoldToMono(int32_t nLeft, int32_t nRight)
{
    // Both values fit a double's 53 bits, so the sum is exact where a 32-bit
    // integer sum could overflow.
    return static_cast<float>((static_cast<double>(nLeft) + static_cast<double>(nRight)) * 0.5);
}

int32_t MagnitudeLevel(double dMagnitude)
{
    if (dMagnitude == 0.0 || !isfinite(dMagnitude))
        return 0;
    // Conversion truncates toward zero: -444.41 gives -444. The result lies
    // within about +-4200 for any magnitude built from two floats.
    return static_cast<int32_t>((log(dMagnitude) * 20.0 - 300.0) * 1.75);
}

int32_t BinLevel(float fX, float fY)
{
    const double dX = fX;
    const double dY = fY;
    return MagnitudeLevel(sqrt(dX * dX + dY * dY));
}

double BandStep(int32_t nSamples, int32_t nBands)
{
    return (nSamples * 0.25) / nBands;
}

int32_t BandBin(int32_t nBand, double dStep, int32_t nBins)
{
    int32_t nBin = static_cast<int32_t>(nBand * dStep);
    if (nBin == 0)
        nBin = 1;
    if (nBin >= nBins)
        nBin = nBins - 1;
    return nBin;
}
