// The arithmetic of one block, free of host objects, kernel calls and
// allocation. Every level is the plain formula's in IEEE double with the
// build's own logarithm, by the scalar path and four at a time alike. The
// DLL's is the mingw-w64 runtime's log to the bit; a native build's is its
// C library's, which may differ in the last bit and so move a level that
// lies that close to a step.
#ifndef SONABAR_SPECTRUM_SPECTRUM_MATH_H
#define SONABAR_SPECTRUM_SPECTRUM_MATH_H

#include "sonabar/include/get_fft_sp.h"

#include <stdint.h>

// Fewest interleaved samples that give a spectrum: below this the band
// mapping would pick bin 1 of a spectrum with fewer than two bins.
const int32_t kMinSamples = 8;

// The mean of a left and a right sample, exact for every pair of 32-bit
// values. Inline, as it runs between every two host calls.
inline float FoldToMono(int32_t nLeft, int32_t nRight)
{
    // Both values fit a double's 53 bits, so the sum is exact where a 32-bit
    // integer sum could overflow; and two 32-bit conversions are single
    // instructions on the 32-bit build, where a 64-bit one is a library call.
    return static_cast<float>((static_cast<double>(nLeft) + static_cast<double>(nRight)) * 0.5);
}

// trunc((ln(dMagnitude) * 20 - 300) * 1.75); 0 for a magnitude of 0,
// infinity or NaN.
int32_t MagnitudeLevel(double dMagnitude);

// The level of a bin from its two spectrum components:
// MagnitudeLevel(sqrt(x * x + y * y)) in double.
int32_t BinLevel(float fX, float fY);

// Which bin each of a block's bands reports, by the public header's
// SonabarBandBin: never bin 0 (the constant component), and never past the
// last of the nSamples / 4 computed bins. The levels are computed for the
// bins it names, and each band is written from the level it says is the
// band's.
struct BandMap {
    // For nSamples of at least kMinSamples and nBands > 0.
    BandMap(int32_t nSamples, int32_t nBands) : nSamples(nSamples), nBins(nSamples / 4), nBands(nBands) {}

    // Inline, as it runs once per band next to a host call.
    int32_t Bin(int32_t nBand) const { return SonabarBandBin(nBand, nSamples, nBands); }

    // Where LevelsOfBands leaves band j's level: at index j when there are
    // no more bands than bins, which the level buffer of nBins entries
    // holds; at index Bin(j), the bin's own, when there are more.
    bool LevelsInBandOrder() const { return nBands <= nBins; }

    int32_t nSamples;
    int32_t nBins;
    int32_t nBands;
};

// pLevels[i] = BinLevel(pX[i], pY[i]) for i from 0 to nCount - 1: four at
// a time in single precision, and the scalar path for the bins whose level
// that cannot be sure of and for the last nCount % 4.
void LevelsOfBins(const float* pX, const float* pY, int32_t nCount, int32_t* pLevels);

// The level of each band's bin from pSpectrum, the nBins bins in split
// form, into pLevels, of nBins entries, in the order
// bands.LevelsInBandOrder() names. In band order the reported bins' two
// parts are first gathered to the front of the two halves of pSpectrum,
// which is left rearranged.
void LevelsOfBands(float* pSpectrum, const BandMap& bands, int32_t* pLevels);

#endif
