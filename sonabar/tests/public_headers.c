/* The public headers as a C host sees them: compiled as C99 with every
   warning an error, and each table laid out as the C++ class has it. */
#include "sonabar/include/get_fft_sp.h"
#include "sonabar/include/host_interfaces.h"

#include <stddef.h>

/* A negative array size fails the build. */
#define ASSERT_OFFSET(type, member, offset) typedef char type##_##member[offsetof(type, member) == (offset) ? 1 : -1]

ASSERT_OFFSET(IHostIntArrayVtbl, GetElementPtr, 0x10);
ASSERT_OFFSET(IHostIntArrayVtbl, SetElement, 0x14);
ASSERT_OFFSET(IHostFFTVtbl, Transform, 0x08);
ASSERT_OFFSET(IHostFFTVtbl, PreTransform, 0x0C);

const void* g_pIID = &IID_IHostFFT;
const int32_t* g_pMode = &kSonabarTransformMode;
/* The declaration is of the pointer's type. */
PFN_GetFFTSp g_pfnGetFFTSp = GetFFTSp;
