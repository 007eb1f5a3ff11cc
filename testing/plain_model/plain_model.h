// The levels and band bins of the library's contract, written as plainly
// as the contract says them and with none of the library's code: the one
// model every oracle checks the library against. If a change there moves a
// single level or band, the two disagree.
#ifndef TESTING_PLAIN_MODEL_PLAIN_MODEL_H
#define TESTING_PLAIN_MODEL_PLAIN_MODEL_H

#include <stdint.h>

#include <algorithm>
#include <cmath>

// (ln(dMagnitude) * 20 - 300) * 1.75, before truncation.
inline double PlainUntruncatedLevel(double dMagnitude)
{
    return (std::log(dMagnitude) * 20 - 300) * 1.75;
}

// The level of a magnitude, truncated toward zero; 0 for a magnitude of 0,
// infinity or NaN.
inline int32_t PlainMagnitudeLevel(double dMagnitude)
{
    if (std::isnan(dMagnitude) || std::isinf(dMagnitude) || dMagnitude == 0.0)
        return 0;
    return static_cast<int32_t>(std::trunc(PlainUntruncatedLevel(dMagnitude)));
}

// The level of a bin from its two components, in double.
inline int32_t PlainBinLevel(float fX, float fY)
{
    const double x = fX;
    const double y = fY;
    return PlainMagnitudeLevel(std::sqrt(x * x + y * y));
}

// The bin band nBand reports for a count of nSamples >= 8: the step
// (nSamples * 0.25) / nBands worked out first, then trunc(nBand * step),
// at least 1 and below nSamples / 4.
inline int32_t PlainBandBin(int32_t nBand, int32_t nSamples, int32_t nBands)
{
    const double dStep = (nSamples * 0.25) / nBands;
    const int32_t nBin = static_cast<int32_t>(std::trunc(nBand * dStep));
    return std::min(std::max(nBin, 1), nSamples / 4 - 1);
}

#endif
