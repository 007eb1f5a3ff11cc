// How a host finds its modules: beside its own program, and the library's
// export by name.
#ifndef REFERENCE_HOST_MODULE_LOADING_MODULE_LOADING_H
#define REFERENCE_HOST_MODULE_LOADING_MODULE_LOADING_H

#include "sonabar/include/get_fft_sp.h"

#include <windows.h>

#include <string>

// The directory of the running program, with its separator.
std::wstring ProgramDirectory();

// The export of a loaded Sonabar.dll, or null.
PFN_GetFFTSp FindGetFFTSp(HMODULE hSonabar);

#endif
