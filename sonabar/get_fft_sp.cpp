#include "sonabar/include/get_fft_sp.h"

#include "sonabar/process_block.h"
#include "sonabar/transform_lookup/vexa_if.h"

// The transform is asked for once, on the first call, and kept whatever
// came back: a host without it does not change while it runs.
static bool g_bFirstCall = true;
static IHostFFT* g_pHostFFT = nullptr;

extern "C" void HOST_STDCALL GetFFTSp(void* pReserved, IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    (void)pReserved;
    if (g_bFirstCall) {
        g_pHostFFT = GetVexaIF("Tonewerk", "CreateInterface", &IID_IHostFFT);
        g_bFirstCall = false;
    }
    ProcessBlock(g_pHostFFT, pArray, nSamples, nBands);
}
