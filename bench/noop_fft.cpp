#include "bench/noop_fft.h"

#include <string.h>

namespace {

// Not the shared RecordingFFT of testing/host_doubles, whose copy of the
// input and hooks would be timed with the export.
class NoopFFT : public IHostFFT {
public:
    void Unused1() override {}
    void Unused2() override {}
    void Transform(int32_t, int32_t, float*) override {}
    void PreTransform(int32_t, float*) override {}
};

NoopFFT g_transform;

}

IHostFFT* NoopCreateInterface(const void* pIID)
{
    if (!pIID || memcmp(pIID, &IID_IHostFFT, sizeof(HostIID)) != 0)
        return nullptr;
    // Static storage: callers must not delete it.
    return &g_transform;
}
