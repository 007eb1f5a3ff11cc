/*
 * Sorts the pairs into bit-reversed order, then runs butterfly passes of length 2, 4 and so on up
 * to nSize in the same buffer. Each pass builds on the blocks the one before finished, so neither
 * the sort nor the passes can change places.
 */
#include "reference_host/tonewerk/complex_fft.h"

namespace {

void SwapPairs(double* pData, int32_t i, int32_t j)
{
    const double dReal = pData[2 * i];
    const double dImag = pData[2 * i + 1];
    pData[2 * i] = pData[2 * j];
    pData[2 * i + 1] = pData[2 * j + 1];
    pData[2 * j] = dReal;
    pData[2 * j + 1] = dImag;
}

// Puts each pair at the bit-reversed position of its index, so the
// butterflies can work in place.
void BitReverse(int32_t nSize, double* pData)
{
    int32_t j = 0;
    for (int32_t i = 1; i < nSize; ++i) {
        int32_t nBit = nSize >> 1;
        // Adds one to j with its bits mirrored, the carry running down from the top bit: for nSize
        // 8, j goes 4, 2, 6, 1, 5, 3, 7.
        for (; j & nBit; nBit >>= 1)
            j ^= nBit;
        j ^= nBit;
        // Swapping at both i and j would undo the exchange.
        if (i < j)
            SwapPairs(pData, i, j);
    }
}

}

void ComplexFFT(int32_t nSize, const double* pTwiddles, int32_t nStride, double* pData)
{
    BitReverse(nSize, pData);
    for (int32_t nLength = 2; nLength <= nSize; nLength <<= 1) {
        const int32_t nHalf = nLength / 2;
        // Shorter passes skip through the table: for nSize 8 and nStride 1 the steps are 4, 2, 1.
        const int32_t nStep = nStride * (nSize / nLength);
        for (int32_t nStart = 0; nStart < nSize; nStart += nLength) {
            for (int32_t k = 0; k < nHalf; ++k) {
                const double dWr = pTwiddles[2 * k * nStep];
                const double dWi = pTwiddles[2 * k * nStep + 1];
                double* pA = pData + 2 * (nStart + k);
                double* pB = pA + 2 * nHalf;
                const double dTr = pB[0] * dWr - pB[1] * dWi;
                const double dTi = pB[0] * dWi + pB[1] * dWr;
                pB[0] = pA[0] - dTr;
                pB[1] = pA[1] - dTi;
                pA[0] += dTr;
                pA[1] += dTi;
            }
        }
    }
}
