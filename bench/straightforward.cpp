#include "bench/straightforward.h"

#include "sonabar/platform/platform.h"

#include <math.h>

namespace {

int32_t Sample(IHostIntArray* pArray, int32_t nIndex)
{
    const int32_t* pValue = pArray->GetElementPtr(nIndex);
    return pValue ? *pValue : 0;
}

int32_t Level(float fX, float fY)
{
    const double dX = fX;
    const double dY = fY;
    const double dMagnitude = sqrt(dX * dX + dY * dY);
    if (dMagnitude == 0.0 || !isfinite(dMagnitude))
        return 0;
    return static_cast<int32_t>((log(dMagnitude) * 20.0 - 300.0) * 1.75);
}

}

int32_t StraightforwardLevel(float fX, float fY)
{
    return Level(fX, fY);
}

void StraightforwardSpectrum(IHostFFT* pHostFFT, IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    const int32_t n = nSamples / 2;
    const int32_t m = nSamples / 4;
    float* pMono = static_cast<float*>(PlatformHeapAlloc(n * sizeof(float)));
    for (int32_t i = 0; i < n; ++i)
        pMono[i] = static_cast<float>((double(Sample(pArray, 2 * i)) + double(Sample(pArray, 2 * i + 1))) * 0.5);
    pHostFFT->PreTransform(n, pMono);
    pHostFFT->Transform(n, kSonabarTransformMode, pMono);

    int32_t* pLevels = static_cast<int32_t*>(PlatformHeapAlloc(m * sizeof(int32_t)));
    for (int32_t k = 0; k < m; ++k)
        pLevels[k] = Level(pMono[k], pMono[k + m]);
    const double dStep = (nSamples * 0.25) / nBands;
    for (int32_t j = 0; j < nBands; ++j) {
        int32_t nBin = static_cast<int32_t>(j * dStep);
        if (nBin == 0)
            nBin = 1;
        if (nBin >= m)
            nBin = m - 1;
        pArray->SetElement(j, &pLevels[nBin]);
    }
    PlatformHeapFree(pMono);
    PlatformHeapFree(pLevels);
}
