/*
 * Averages sample pairs into a mono buffer, has the host transform it in place, then computes
 * every bin's level before any band picks one.
 */
#include "bench/straightforward.h"

#include "sonabar/platform/platform.h"
#include "testing/plain_model/plain_model.h"

namespace {

int32_t Sample(IHostIntArray* pArray, int32_t nIndex)
{
    const int32_t* pValue = pArray->GetElementPtr(nIndex);
    return pValue ? *pValue : 0;
}

}

void StraightforwardSpectrum(IHostFFT* pHostFFT, IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    const int32_t n = nSamples / 2;
    const int32_t m = nSamples / 4;
    float* pMono = static_cast<float*>(PlatformHeapAlloc(n * sizeof(float)));
    // Summed as doubles, since two large int32_t samples could overflow.
    for (int32_t i = 0; i < n; ++i)
        pMono[i] = static_cast<float>((double(Sample(pArray, 2 * i)) + double(Sample(pArray, 2 * i + 1))) * 0.5);
    pHostFFT->PreTransform(n, pMono);
    pHostFFT->Transform(n, kSonabarTransformMode, pMono);

    int32_t* pLevels = static_cast<int32_t*>(PlatformHeapAlloc(m * sizeof(int32_t)));
    // A bin's two parts lie m floats apart: 16 samples give m = 4, so bin 1 uses pMono[1] and
    // pMono[5].
    for (int32_t k = 0; k < m; ++k)
        pLevels[k] = PlainBinLevel(pMono[k], pMono[k + m]);
    for (int32_t j = 0; j < nBands; ++j)
        pArray->SetElement(j, &pLevels[PlainBandBin(j, nSamples, nBands)]);
    PlatformHeapFree(pMono);
    PlatformHeapFree(pLevels);
}
