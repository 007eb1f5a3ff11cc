// A Tonewerk whose transform faults: an access violation inside
// Tonewerk.dll, for the tests of what the check tool does with a broken
// transform module.
#include "testing/host_doubles/recording_fft.h"

#include <string.h>

namespace {

float* volatile g_pNowhere = nullptr;

void WriteNowhere(int32_t nPoints, float*)
{
    *g_pNowhere = static_cast<float>(nPoints);
}

RecordingFFT FaultingTransform()
{
    RecordingFFT fft;
    fft.transform = WriteNowhere;
    return fft;
}

RecordingFFT g_transform = FaultingTransform();

}

extern "C" void* __cdecl CreateInterface(const void* pIID)
{
    if (!pIID || memcmp(pIID, &IID_IHostFFT, sizeof(HostIID)) != 0)
        return nullptr;
    return &g_transform;
}
