#ifndef SONABAR_PROCESS_BLOCK_H
#define SONABAR_PROCESS_BLOCK_H

#include "sonabar/include/host_interfaces.h"

// One block, the whole of a call but the first-call latch: reads nSamples
// interleaved samples from pArray, folds them to mono, has pHostFFT
// transform them, turns the reported bins into levels and writes nBands
// levels back into pArray, its own arithmetic in the library's
// floating-point environment and the transform in the caller's. With no
// transform, fewer than kMinSamples samples or no memory, every band gets
// the level 0 instead.
void ProcessBlock(IHostFFT* pHostFFT, IHostIntArray* pArray, int32_t nSamples, int32_t nBands);

#endif
