// The arithmetic of one block, free of host objects, kernel calls and
// allocation. All of it is IEEE double, so every build gives the same levels.
#ifndef SONABAR_SPECTRUM_MATH_H
#define SONABAR_SPECTRUM_MATH_H

#include <stdint.h>

// Fewest interleaved samples that give a spectrum: below this the band
// mapping would pick bin 1 of a spectrum with fewer than two bins.
const int32_t kMinSamples = 8;

// The mean of a left and a right sample, exact for every pair of 32-bit values.
float FoldToMono(int32_t nLeft, int32_t nRight);

// trunc((ln(dMagnitude) * 20 - 300) * 1.75); 0 for a magnitude of 0,
// infinity or NaN.
int32_t MagnitudeLevel(double dMagnitude);

// 17.5 * ln(dSquared) - 525, the level of the magnitude sqrt(dSquared)
// before truncation, within kApproximateLevelError for a normal positive
// dSquared. No logarithm and no root.
double ApproximateLevel(double dSquared);
const double kApproximateLevelError = 5.2e-7;

// MagnitudeLevel(sqrt(dSquared)), the same for every double; it takes the
// logarithm only when the level lies within a hair of a truncation step.
int32_t SquaredMagnitudeLevel(double dSquared);

// The level of a bin from its two spectrum components:
// MagnitudeLevel(sqrt(x * x + y * y)) in double.
int32_t BinLevel(float fX, float fY);

// Bins per band: (nSamples * 0.25) / nBands, for nBands > 0.
double BandStep(int32_t nSamples, int32_t nBands);

// The bin band nBand reports: trunc(nBand * dStep), never bin 0 (the
// constant component), and never past the last of nBins computed bins.
// nBins is at least 2.
int32_t BandBin(int32_t nBand, double dStep, int32_t nBins);

#endif
