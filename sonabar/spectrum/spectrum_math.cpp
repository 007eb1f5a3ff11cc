#include "spectrum/spectrum_math.h"

#include <float.h>
#include <math.h>
#include <string.h>

namespace {

const uint64_t kFractionBits = 0x000FFFFFFFFFFFFFull;
const uint64_t kExponentOfOne = 0x3FF0000000000000ull;
const double kSqrt2 = 1.4142135623730951;
const double kLn2 = 0.6931471805599453;

// ApproximateLevel is off by at most kApproximateLevelError, and the plain
// formula by 35 times its logarithm's error plus 3e-12: under 1e-10 for any
// logarithm within a thousand ulps, and under the 4.8e-7 left here for one
// within 200 000. So outside this window both truncate alike.
const double kLevelWindow = 1e-6;

}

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

double ApproximateLevel(double dSquared)
{
    // dSquared = 2^e * x with x in [1/sqrt(2), sqrt(2)], and ln x = 2 atanh(u)
    // = 2 (u + u^3/3 + u^5/5 + u^7/7 + ...) with u = (x - 1) / (x + 1),
    // |u| <= 3 - 2 sqrt(2) < 0.17158. The terms left out add up to less than
    // 2 |u|^9 / (9 (1 - u^2)) < 2.95e-8, times 17.5 under 5.17e-7; the
    // rounding of these few operations adds under 1e-11.
    uint64_t nBits;
    memcpy(&nBits, &dSquared, sizeof nBits);
    int32_t nExponent = static_cast<int32_t>(nBits >> 52) - 1023;
    nBits = (nBits & kFractionBits) | kExponentOfOne;
    double dX;
    memcpy(&dX, &nBits, sizeof dX);
    if (dX > kSqrt2) {
        dX *= 0.5;
        ++nExponent;
    }
    const double dU = (dX - 1.0) / (dX + 1.0);
    const double dU2 = dU * dU;
    const double dLogX = 2.0 * dU * (1.0 + dU2 * (1.0 / 3.0 + dU2 * (1.0 / 5.0 + dU2 * (1.0 / 7.0))));
    return 17.5 * (nExponent * kLn2 + dLogX) - 525.0;
}

int32_t SquaredMagnitudeLevel(double dSquared)
{
    // Zero, subnormals, infinity and NaN have no exponent to split off.
    if (dSquared >= DBL_MIN && dSquared <= DBL_MAX) {
        const double dLevel = ApproximateLevel(dSquared);
        const int32_t nBelow = static_cast<int32_t>(dLevel - kLevelWindow);
        if (nBelow == static_cast<int32_t>(dLevel + kLevelWindow))
            return nBelow;
    }
    return MagnitudeLevel(sqrt(dSquared));
}

int32_t BinLevel(float fX, float fY)
{
    const double dX = fX;
    const double dY = fY;
    return SquaredMagnitudeLevel(dX * dX + dY * dY);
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
