// A transform that leaves its buffer as it is, so a benchmark times the
// library and not the host's transform.
#ifndef BENCH_NOOP_FFT_H
#define BENCH_NOOP_FFT_H

#include "sonabar/include/host_interfaces.h"

// The one no-op transform when the 16 bytes at pIID are IID_IHostFFT; null
// otherwise.
IHostFFT* NoopCreateInterface(const void* pIID);

#endif
