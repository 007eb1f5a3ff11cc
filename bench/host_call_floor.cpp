#include "bench/host_call_floor.h"

#include "sonabar/platform/platform.h"

void HostCallFloor(IHostFFT* pHostFFT, IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    const int32_t n = nSamples / 2;
    const int32_t m = nSamples / 4;
    float* pMono = static_cast<float*>(PlatformHeapAlloc(n * sizeof(float)));
    // In pairs, as every implementation reads them: a loop of one read each
    // would take a branch more per pair and be no floor.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t nLeft = *pArray->GetElementPtr(2 * i);
        const int32_t nRight = *pArray->GetElementPtr(2 * i + 1);
        // Read, kept and otherwise unused: the compiler may not drop the loads.
        __asm__ volatile("" : : "r"(nLeft), "r"(nRight));
    }
    pHostFFT->PreTransform(n, pMono);
    pHostFFT->Transform(n, kSonabarTransformMode, pMono);

    int32_t* pLevels = static_cast<int32_t*>(PlatformHeapAlloc(m * sizeof(int32_t)));
    pLevels[0] = 0;
    for (int32_t j = 0; j < nBands; ++j)
        pArray->SetElement(j, pLevels);
    PlatformHeapFree(pMono);
    PlatformHeapFree(pLevels);
}
