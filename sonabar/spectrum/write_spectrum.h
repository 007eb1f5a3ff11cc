#ifndef SONABAR_WRITE_SPECTRUM_H
#define SONABAR_WRITE_SPECTRUM_H

#include "host/host_interfaces.h"

// One block: reads nSamples interleaved samples from pArray, has pHostFFT
// transform their mono fold, and writes nBands levels back into pArray.
// With no transform, fewer than kMinSamples samples or no memory, every
// band gets the level 0 instead.
void WriteSpectrum(IHostFFT* pHostFFT, IHostIntArray* pArray, int32_t nSamples, int32_t nBands);

#endif
