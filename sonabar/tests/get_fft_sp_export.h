// The export of a loaded Sonabar.dll, typed as a host declares it.
#ifndef SONABAR_TESTS_GET_FFT_SP_EXPORT_H
#define SONABAR_TESTS_GET_FFT_SP_EXPORT_H

#include "spectrum/get_fft_sp.h"

#include <windows.h>

inline PFN_GetFFTSp FindGetFFTSp(HMODULE hSonabar)
{
    // Through void*: FARPROC's own type says nothing about the export's.
    return reinterpret_cast<PFN_GetFFTSp>(reinterpret_cast<void*>(GetProcAddress(hSonabar, "GetFFTSp")));
}

#endif
