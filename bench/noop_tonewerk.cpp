// The factory of the benchmark's Tonewerk.dll, __cdecl like the reference one.
#include "bench/noop_fft.h"

extern "C" void* __cdecl CreateInterface(const void* pIID)
{
    return NoopCreateInterface(pIID);
}
