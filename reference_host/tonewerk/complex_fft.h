// An in-place radix-2 complex FFT in double, over interleaved
// (real, imaginary) pairs.
#ifndef REFERENCE_HOST_TONEWERK_COMPLEX_FFT_H
#define REFERENCE_HOST_TONEWERK_COMPLEX_FFT_H

#include <stdint.h>

// Replaces the nSize pairs at pData (nSize a power of two) by their forward
// transform, unscaled. The twiddle e^(-2*pi*i*k/nSize) for k < nSize/2 is the
// pair at pTwiddles[2*k*nStride], so one table serves a transform of half its
// length.
void ComplexFFT(int32_t nSize, const double* pTwiddles, int32_t nStride, double* pData);

#endif
