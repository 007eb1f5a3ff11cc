// The benchmark's yardstick for GetFFTSp, written apart from the library.
#ifndef BENCH_STRAIGHTFORWARD_H
#define BENCH_STRAIGHTFORWARD_H

#include "sonabar/include/host_interfaces.h"

// The same computation done the obvious way: every one of the m levels
// from the standard library's sqrt and log, then one picked per band. For
// blocks with a spectrum: nSamples of 8 or more, nBands above 0.
void StraightforwardSpectrum(IHostFFT* pHostFFT, IHostIntArray* pArray, int32_t nSamples, int32_t nBands);

// The level of one bin the obvious way: log(sqrt(x * x + y * y)) in double.
int32_t StraightforwardLevel(float fX, float fY);

#endif
