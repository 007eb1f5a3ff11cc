// What GetFFTSp cannot go below: the host contract's calls alone.
#ifndef BENCH_HOST_CALL_FLOOR_H
#define BENCH_HOST_CALL_FLOOR_H

#include "sonabar/include/host_interfaces.h"

// The host calls no implementation can avoid, with no arithmetic: every
// sample read, both transform calls, one write per band, and the same two
// heap blocks obtained and released in the same order.
void HostCallFloor(IHostFFT* pHostFFT, IHostIntArray* pArray, int32_t nSamples, int32_t nBands);

#endif
