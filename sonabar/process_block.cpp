#include "sonabar/process_block.h"

#include "sonabar/float_environment/float_environment.h"
#include "sonabar/platform/platform.h"
#include "sonabar/spectrum/spectrum_math.h"

namespace {

// The value behind one element; a null address, which no host is expected
// to give, reads as the sample 0.
int32_t ReadElement(IHostIntArray* pArray, int32_t nIndex)
{
    const int32_t* pValue = pArray->GetElementPtr(nIndex);
    return __builtin_expect(pValue != nullptr, 1) ? *pValue : 0;
}

// The nPoints pairs of samples, folded into pMono. A function of its own:
// in ProcessBlock, whose frame is realigned for its doubles, the array and
// the buffer were reloaded from memory around every host call, which cost
// up to a tenth of a call of the reference host's display block; here all
// the loop needs stays in registers.
__attribute__((noinline)) void ReadMono(IHostIntArray* pArray, int32_t nPoints, float* pMono)
{
    for (int32_t i = 0; i < nPoints; ++i) {
        const int32_t nLeft = ReadElement(pArray, 2 * i);
        const int32_t nRight = ReadElement(pArray, 2 * i + 1);
        pMono[i] = FoldToMono(nLeft, nRight);
    }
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
    ReadMono(pArray, nPoints, pMono);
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
