// A host may be built with an older compiler than the library: this file is
// compiled as C++11 with every warning an error, and the build fails when the
// public headers ask for more.
#include "sonabar/include/get_fft_sp.h"
#include "sonabar/include/host_interfaces.h"

const void* g_pIID = &IID_IHostFFT;
PFN_GetFFTSp g_pfnGetFFTSp = nullptr;
