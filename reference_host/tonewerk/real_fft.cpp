#include "reference_host/tonewerk/real_fft.h"

#include "reference_host/tonewerk/complex_fft.h"

#include <cmath>

// Workspace layout: the n/2 twiddles e^(-2*pi*i*k/n) as n doubles, then n
// doubles holding the n/2 complex values of the half-length transform.

namespace {

const double kTwoPi = 6.283185307179586476925286766559;

}

bool IsRealFFTSize(int32_t nPoints)
{
    return nPoints >= 2 && nPoints <= kMaxRealFFTPoints && (nPoints & (nPoints - 1)) == 0;
}

size_t RealFFTWorkspaceSize(int32_t nPoints)
{
    return IsRealFFTSize(nPoints) ? 2 * static_cast<size_t>(nPoints) : 0;
}

void PrepareRealFFT(int32_t nPoints, double* pWorkspace)
{
    // Each twiddle from its own angle, so no error accumulates along the table.
    for (int32_t k = 0; k < nPoints / 2; ++k) {
        const double dAngle = -kTwoPi * k / nPoints;
        pWorkspace[2 * k] = std::cos(dAngle);
        pWorkspace[2 * k + 1] = std::sin(dAngle);
    }
}

void RealFFT(int32_t nPoints, double* pWorkspace, float* pData)
{
    const int32_t nHalf = nPoints / 2;
    const double* pTwiddles = pWorkspace;
    double* pZ = pWorkspace + nPoints;

    // Even samples as real parts, odd ones as imaginary parts: the buffer
    // already has that layout.
    for (int32_t i = 0; i < nPoints; ++i)
        pZ[i] = pData[i];
    ComplexFFT(nHalf, pTwiddles, 2, pZ);

    // Z_k = E_k + i*O_k, where E and O are the transforms of the even and
    // odd samples; then X_k = E_k + W^k * O_k.
    for (int32_t k = 0; k < nHalf; ++k) {
        const int32_t nMirror = (nHalf - k) & (nHalf - 1);
        const double dZr = pZ[2 * k];
        const double dZi = pZ[2 * k + 1];
        const double dMr = pZ[2 * nMirror];
        const double dMi = -pZ[2 * nMirror + 1];
        const double dEr = (dZr + dMr) / 2;
        const double dEi = (dZi + dMi) / 2;
        const double dOr = (dZi - dMi) / 2;
        const double dOi = -(dZr - dMr) / 2;
        const double dWr = pTwiddles[2 * k];
        const double dWi = pTwiddles[2 * k + 1];
        pData[k] = static_cast<float>(dEr + (dWr * dOr - dWi * dOi));
        pData[k + nHalf] = static_cast<float>(dEi + (dWr * dOi + dWi * dOr));
    }
}
