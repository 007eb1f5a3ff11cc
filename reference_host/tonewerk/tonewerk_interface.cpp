/*
 * Matches the identifier by content and hands out a static object, so callers share its tables and
 * never own it.
 */
#include "reference_host/tonewerk/tonewerk_interface.h"

#include "reference_host/tonewerk/tonewerk_fft.h"

#include <string.h>

static_assert(sizeof(HostIID) == 16, "an identifier is 16 bytes without padding");

namespace {

TonewerkFFT g_transform;

}

IHostFFT* TonewerkCreateInterface(const void* pIID)
{
    if (!pIID || memcmp(pIID, &IID_IHostFFT, sizeof(HostIID)) != 0)
        return nullptr;
    return &g_transform;
}
