// The benchmark's yardstick for GetFFTSp, written apart from the library.
#ifndef BENCH_STRAIGHTFORWARD_H
#define BENCH_STRAIGHTFORWARD_H

#include "sonabar/include/host_interfaces.h"

// The same computation done the obvious way, with the plain model's level
// and band bin (testing/plain_model): every one of the m levels from the
// standard library's sqrt and log, then one picked per band. For blocks
// with a spectrum: nSamples of 8 or more, nBands above 0.
void StraightforwardSpectrum(IHostFFT* pHostFFT, IHostIntArray* pArray, int32_t nSamples, int32_t nBands);

#endif
