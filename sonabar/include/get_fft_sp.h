// The library's one export, as a host declares it.
#ifndef SONABAR_GET_FFT_SP_H
#define SONABAR_GET_FFT_SP_H

#include "host_interfaces.h"

#if defined(_WIN32)
#define SONABAR_EXPORT
#else
#define SONABAR_EXPORT __attribute__((visibility("default")))
#endif

// Reads nSamples interleaved two-channel samples from pArray and writes
// nBands band levels over its first elements. pReserved is never read.
extern "C" SONABAR_EXPORT void HOST_STDCALL GetFFTSp(void* pReserved, IHostIntArray* pArray,
                                                     int32_t nSamples, int32_t nBands);

// The export's type, for a host that finds it with GetProcAddress.
typedef void(HOST_STDCALL* PFN_GetFFTSp)(void* pReserved, IHostIntArray* pArray,
                                         int32_t nSamples, int32_t nBands);

#endif
