// A Sonabar.dll whose GetFFTSp plays a few blocks and then faults, the way
// nBands chooses: 1 an access violation, 2 an illegal instruction, 3 an
// integer divide by zero, 4 a stack overflow; or 5, an access violation
// that the system's own handler takes, after which it plays on. The blocks
// before give the host's display and outputs time to start.
#include "sonabar/include/get_fft_sp.h"

#include <windows.h>

namespace {

const int kCallsBeforeFault = 3;

int g_nCalls = 0;
int32_t* volatile g_pNowhere = nullptr;
// In the first page, never mapped; not null, which IsBadReadPtr takes as bad without reading.
int32_t* volatile g_pUnmapped = reinterpret_cast<int32_t*>(16);
volatile int32_t g_nZero = 0;

// A page of the stack a call, deeper and deeper: nDepth is never below 0.
__attribute__((noinline)) int32_t Recurse(int32_t nDepth)
{
    volatile char page[4096];
    page[0] = static_cast<char>(nDepth);
    return nDepth < 0 ? 0 : Recurse(nDepth + 1) + page[0];
}

}

extern "C" void HOST_STDCALL GetFFTSp(void* pReserved, IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    (void)pReserved;
    int32_t nLevel = 0;
    if (++g_nCalls <= kCallsBeforeFault) {
        for (int32_t j = 0; j < nBands; ++j)
            pArray->SetElement(j, &nLevel);
        return;
    }
    switch (nBands) {
    case 1:
        *g_pNowhere = nSamples;
        break;
    case 2:
        __builtin_trap();
    case 3:
        nLevel = nSamples / g_nZero;
        break;
    case 4:
        nLevel = Recurse(0);
        break;
    case 5:
        nLevel = IsBadReadPtr(g_pUnmapped, sizeof *g_pUnmapped);
        break;
    }
    pArray->SetElement(0, &nLevel);
}
