#include "sonabar/spectrum/spectrum_math.h"

#include "sonabar/spectrum/natural_log.h"
#include "sonabar/spectrum/four_lane_levels.h"

#include <emmintrin.h>

#include <math.h>

int32_t MagnitudeLevel(double dMagnitude)
{
    if (dMagnitude == 0.0 || !isfinite(dMagnitude))
        return 0;
    // Conversion truncates toward zero: -444.41 gives -444. The result lies
    // within about +-4200 for any magnitude built from two floats.
    return static_cast<int32_t>((NaturalLog(dMagnitude) * 20.0 - 300.0) * 1.75);
}

int32_t BinLevel(float fX, float fY)
{
    const double dX = fX;
    const double dY = fY;
    return MagnitudeLevel(sqrt(dX * dX + dY * dY));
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
inline __attribute__((always_inline)) void FinishFour(const FourLevelStart& start, const float* pX, const float* pY,
                                                      int32_t* pLevels)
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
    // read before anything is written over it. As many bands as bins, a
    // step of 1 or just over it, leave every band but the first where it is.
    const int32_t nGathered = bands.nBands == nBins ? 1 : bands.nBands;
    for (int32_t j = 0; j < nGathered; ++j) {
        const int32_t nBin = bands.Bin(j);
        pX[j] = pX[nBin];
        pY[j] = pY[nBin];
    }
    LevelsOfBins(pX, pY, bands.nBands, pLevels);
}
