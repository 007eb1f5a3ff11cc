// A Tonewerk whose transform faults: an access violation inside
// Tonewerk.dll, for the tests of what the check tool does with a broken
// transform module.
#include "sonabar/include/host_interfaces.h"

#include <string.h>

namespace {

float* volatile g_pNowhere = nullptr;

class FaultingFFT : public IHostFFT {
public:
    void Unused1() override {}
    void Unused2() override {}
    void Transform(int32_t nPoints, int32_t nMode, float* pData) override
    {
        (void)nMode;
        (void)pData;
        *g_pNowhere = static_cast<float>(nPoints);
    }
    void PreTransform(int32_t nPoints, float* pData) override
    {
        (void)nPoints;
        (void)pData;
    }
};

FaultingFFT g_transform;

}

extern "C" void* __cdecl CreateInterface(const void* pIID)
{
    if (!pIID || memcmp(pIID, &IID_IHostFFT, sizeof(HostIID)) != 0)
        return nullptr;
    return &g_transform;
}
