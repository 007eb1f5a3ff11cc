#include "spectrum_math.h"

#include "natural_log.h"
#include "four_lane_levels.h"

#include <emmintrin.h>

#include <math.h>
#include <string.h>

namespace {

const double kSqrt2 = 1.4142135623730951;
// 17.5 ln 2 and 17.5 ln(2) / 2 - 525, rounded.
const double kLevelPerOctave = 12.130075659799042;
const double kLevelOfSqrt2 = -518.9349621701004;

// ApproximateLevel is off by at most kApproximateLevelError, and the plain
// formula by 35 times its logarithm's error plus 3e-12: under 1e-10 for any
// logarithm within a thousand ulps, and under the 4.8e-7 left here for one
// within 200 000. So outside this window both truncate alike.
const double kLevelWindow = 1e-6;

}

int32_t MagnitudeLevel(double dMagnitude)
{
    if (dMagnitude == 0.0 || !isfinite(dMagnitude))
        return 0;
    // Conversion truncates toward zero: -444.41 gives -444. The result lies
    // within about +-4200 for any magnitude built from two floats.
    return static_cast<int32_t>((NaturalLog(dMagnitude) * 20.0 - 300.0) * 1.75);
}

double ApproximateLevel(double dSquared)
{
    // dSquared = 2^e * x with x in [1, 2). For c = sqrt(2) rounded, whose
    // logarithm is ln(2) / 2 + 7e-17, the level is
    //   17.5 (e + 1/2) ln 2 - 525 + 35 atanh(u),  u = (x - c) / (x + c),
    // with |u| <= (2 - c) / (2 + c) < 0.17158 and 35 atanh(u) = 35 (u + u^3/3
    // + u^5/5 + u^7/7 + ...). The terms left out add up to less than
    // 35 |u|^9 / (9 (1 - u^2)) < 5.17e-7; rounding, the constants' included,
    // adds under 1e-11. x - c is exact, and c instead of a branch on which
    // half x lies in keeps the branch predictor out of it.
    uint32_t nHigh; // the upper word: both builds are x86, little-endian
    memcpy(&nHigh, reinterpret_cast<const char*>(&dSquared) + 4, sizeof nHigh);
    const int32_t nExponent = static_cast<int32_t>(nHigh >> 20) - 1023;
    // 2^-e as a float: one 32-bit word, where a double put together from
    // two would stall the 32-bit build on its way to the SSE registers.
    const uint32_t nScaleBits = static_cast<uint32_t>(127 - nExponent) << 23;
    float fScale;
    memcpy(&fScale, &nScaleBits, sizeof fScale);
    const double dX = dSquared * fScale;
    const double dU = (dX - kSqrt2) / (dX + kSqrt2);
    const double dU2 = dU * dU;
    const double dSeries = dU * (35.0 + dU2 * (35.0 / 3.0 + dU2 * (7.0 + dU2 * 5.0)));
    return (kLevelOfSqrt2 + nExponent * kLevelPerOctave) + dSeries;
}

int32_t SquaredMagnitudeLevel(double dSquared)
{
    // Outside these the scale is no float: magnitudes beyond 2^-63 and
    // 2^63.5, and zero, infinity and NaN, take the plain formula.
    if (dSquared >= 0x1p-126 && dSquared < 0x1p127) {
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

namespace {

// The lanes of four bins whose bit in nSure is clear, by the scalar path.
// Rare, and out of line, so that the loop around keeps its registers.
__attribute__((noinline)) void RedoUnsure(const float* pX, const float* pY, int nSure, int32_t* pLevels)
{
    for (int nLane = 0; nLane < 4; ++nLane)
        if (!(nSure & (1 << nLane)))
            pLevels[nLane] = BinLevel(pX[nLane], pY[nLane]);
}

// Four started levels into pLevels, the scalar path for those not sure.
// Inline at both its calls, where the loop's registers hold what it needs.
inline __attribute__((always_inline)) void FinishFour(const FourLevelStart& start, const float* pX, const float* pY, int32_t* pLevels)
{
    __m128i vnLevels;
    const int nSure = FinishFourLevels(start, &vnLevels);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pLevels), vnLevels);
    if (nSure != 0xF)
        RedoUnsure(pX, pY, nSure, pLevels);
}

}

void LevelsOfBins(const float* pX, const float* pY, int32_t nCount, int32_t* pLevels)
{
    // Each four bins are started before the four before them are finished.
    int32_t i = 0;
    if (nCount >= 4) {
        FourLevelStart started = StartFourLevels(_mm_loadu_ps(pX), _mm_loadu_ps(pY));
        for (i = 4; i + 4 <= nCount; i += 4) {
            const FourLevelStart next = StartFourLevels(_mm_loadu_ps(pX + i), _mm_loadu_ps(pY + i));
            FinishFour(started, pX + i - 4, pY + i - 4, pLevels + i - 4);
            started = next;
        }
        FinishFour(started, pX + i - 4, pY + i - 4, pLevels + i - 4);
    }
    for (; i < nCount; ++i)
        pLevels[i] = BinLevel(pX[i], pY[i]);
}

void LevelsOfBands(float* pSpectrum, const BandMap& bands, int32_t* pLevels)
{
    const int32_t nBins = bands.nBins;
    float* pX = pSpectrum;
    float* pY = pSpectrum + nBins;
    if (!bands.LevelsInBandOrder()) {
        // More bands than bins: every bin but the constant component.
        LevelsOfBins(pX + 1, pY + 1, nBins - 1, pLevels + 1);
        return;
    }
    // Band j's bin to position j. No band reports a bin below its own
    // index (the step is at least 1), so in rising order every part is
    // read before anything is written over it. A step of exactly 1 leaves
    // every band but the first where it is.
    const int32_t nGathered = bands.dStep == 1.0 ? 1 : bands.nBands;
    for (int32_t j = 0; j < nGathered; ++j) {
        const int32_t nBin = bands.Bin(j);
        pX[j] = pX[nBin];
        pY[j] = pY[nBin];
    }
    LevelsOfBins(pX, pY, bands.nBands, pLevels);
}
