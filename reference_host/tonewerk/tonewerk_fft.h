// The host module's transform object: PreTransform readies the tables for a
// count, Transform with mode 1 runs the real transform of real_fft.h in place.
//
// Accepted counts and the result's layout are those of real_fft.h. For any
// other count, any other mode, a null buffer, or when the workspace cannot
// be allocated, the buffer is left as it was. Transform readies the tables
// itself when PreTransform was not called for the same count.
#ifndef REFERENCE_HOST_TONEWERK_TONEWERK_FFT_H
#define REFERENCE_HOST_TONEWERK_TONEWERK_FFT_H

#include "sonabar/include/host_interfaces.h"

#include <stddef.h>
#include <stdlib.h>

// The one mode the module implements: the forward transform of real values.
const int32_t kModeRealForward = 1;

class TonewerkFFT : public IHostFFT {
public:
    typedef void* (*AllocFn)(size_t cbSize);
    typedef void (*FreeFn)(void* pBlock);

    // The workspace comes from pfnAlloc (null when it cannot be had) and
    // goes back to pfnFree; tests substitute allocators that fail.
    explicit TonewerkFFT(AllocFn pfnAlloc = malloc, FreeFn pfnFree = free) : m_pfnAlloc(pfnAlloc), m_pfnFree(pfnFree) {}
    ~TonewerkFFT();
    TonewerkFFT(const TonewerkFFT&) = delete;
    TonewerkFFT& operator=(const TonewerkFFT&) = delete;

    void Unused1() override {}
    void Unused2() override {}
    void Transform(int32_t nPoints, int32_t nMode, float* pData) override;
    void PreTransform(int32_t nPoints, float* pData) override;

private:
    // Whether the workspace is ready for nPoints; keeps the previous one when
    // a new one cannot be had.
    bool Prepare(int32_t nPoints);

    AllocFn m_pfnAlloc;
    FreeFn m_pfnFree;
    int32_t m_nPoints = 0;
    double* m_pWorkspace = nullptr;
};

#endif
