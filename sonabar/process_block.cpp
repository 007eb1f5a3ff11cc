#include "sonabar/process_block.h"

#include "sonabar/float_environment/float_environment.h"
#include "sonabar/platform/platform.h"
#include "sonabar/spectrum/spectrum_math.h"

namespace {

// The value behind one element; a null address reads as the sample 0.
int32_t ReadElement(IHostIntArray* pArray, int32_t nIndex)
{
    const int32_t* pValue = pArray->GetElementPtr(nIndex);
    return pValue ? *pValue : 0;
}

// The level silence reports, in every band.
void WriteSilentBands(IHostIntArray* pArray, int32_t nBands)
{
    const int32_t nLevel = 0;
    for (int32_t j = 0; j < nBands; ++j)
        pArray->SetElement(j, &nLevel);
}

}

void ProcessBlock(IHostFFT* pHostFFT, IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    if (!pHostFFT || nSamples < kMinSamples) {
        WriteSilentBands(pArray, nBands);
        return;
    }
    const int32_t nPoints = nSamples / 2;
    const int32_t nBins = nSamples / 4;

    float* pMono = static_cast<float*>(PlatformHeapAlloc(static_cast<size_t>(nPoints) * sizeof(float)));
    if (!pMono) {
        WriteSilentBands(pArray, nBands);
        return;
    }
    // The fold and the levels in the library's floating-point environment,
    // the transform in the host's. The array's accessors among them stay in
    // the library's: a switch around each would cost more than the fold.
    CallerFloatEnvironment caller;
    EnterLibraryFloatEnvironment(&caller);
    for (int32_t i = 0; i < nPoints; ++i) {
        const int32_t nLeft = ReadElement(pArray, 2 * i);
        const int32_t nRight = ReadElement(pArray, 2 * i + 1);
        pMono[i] = FoldToMono(nLeft, nRight);
    }
    LeaveLibraryFloatEnvironment(&caller);
    pHostFFT->PreTransform(nPoints, pMono);
    pHostFFT->Transform(nPoints, kSonabarTransformMode, pMono);

    int32_t* pLevels = static_cast<int32_t*>(PlatformHeapAlloc(static_cast<size_t>(nBins) * sizeof(int32_t)));
    if (!pLevels) {
        WriteSilentBands(pArray, nBands);
        PlatformHeapFree(pMono);
        return;
    }
    if (nBands > 0) {
        EnterLibraryFloatEnvironment(&caller);
        // The levels first, with no host call among them to hold them up.
        const BandMap bands(nSamples, nBands);
        LevelsOfBands(pMono, bands, pLevels);
        if (bands.LevelsInBandOrder()) {
            for (int32_t j = 0; j < nBands; ++j)
                pArray->SetElement(j, &pLevels[j]);
        } else {
            for (int32_t j = 0; j < nBands; ++j)
                pArray->SetElement(j, &pLevels[bands.Bin(j)]);
        }
        LeaveLibraryFloatEnvironment(&caller);
    }
    PlatformHeapFree(pMono);
    PlatformHeapFree(pLevels);
}
