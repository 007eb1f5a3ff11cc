// The transform of real values the host's module performs, as pure
// functions over a caller-provided workspace.
//
// Counts: powers of two from 2 to kMaxRealFFTPoints. Scaling: none, no
// window: X_k = sum over j of x_j * e^(-2*pi*i*j*k/n). The result is in split
// form: for bin k < n/2, its real part at position k and its imaginary part at
// position k + n/2. Bin 0's imaginary part is 0; the Nyquist bin (n/2) has no
// place in that form and is dropped. The arithmetic is double throughout; only
// the results are rounded to float.
#ifndef REFERENCE_HOST_TONEWERK_REAL_FFT_H
#define REFERENCE_HOST_TONEWERK_REAL_FFT_H

#include <stddef.h>
#include <stdint.h>

// 2^20 points: 16 MiB of workspace, and every size computation fits 32 bits.
const int32_t kMaxRealFFTPoints = 1 << 20;

bool IsRealFFTSize(int32_t nPoints);

// Doubles of workspace a transform of nPoints needs; 0 for a count it does
// not accept.
size_t RealFFTWorkspaceSize(int32_t nPoints);

// Fills the workspace with what depends on nPoints alone (the twiddles).
void PrepareRealFFT(int32_t nPoints, double* pWorkspace);

// Replaces the nPoints values at pData by their spectrum in split form, using
// a workspace PrepareRealFFT filled for the same nPoints.
void RealFFT(int32_t nPoints, double* pWorkspace, float* pData);

#endif
