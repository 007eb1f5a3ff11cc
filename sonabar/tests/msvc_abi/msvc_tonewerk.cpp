// A Tonewerk.dll of the MSVC C++ ABI: a __cdecl factory that hands out one
// scripted IHostFFT, whose table and thiscall members this compiler lays
// out. Each call goes into the transcript; Transform leaves the same
// spectrum whatever it was given, one magnitude per bin of a 16-point
// block.
#include "sonabar/include/host_interfaces.h"
#include "sonabar/tests/msvc_abi/transcript.h"

namespace {

const int32_t kBins = 8;

// Bin k's two parts, at positions k and k + kBins. Every magnitude is exact
// in float but e^15's, whose level is 0 all the same.
const float kSpectrum[kBins][2] = {
    {1000, 0}, // 1000, bin 0: never reported
    {1, 0}, // 1
    {6, 8}, // 10
    {-60, 80}, // 100
    {0, 3269017.3724721f}, // e^15
    {6e6f, -8e6f}, // 10^7
    {0, 0}, // 0
    {3, 4}, // 5
};

// Of its own, not testing/host_doubles' RecordingFFT: these programs are
// built for the MSVC ABI with no C runtime, so with no standard library.
class ScriptedFFT : public IHostFFT {
public:
    void Unused1() override { Line().Text("IHostFFT::Unused1"); }
    void Unused2() override { Line().Text("IHostFFT::Unused2"); }

    void Transform(int32_t nPoints, int32_t nMode, float* pData) override
    {
        Line().Text("Transform ").Int(nPoints).Text(" ").Int(nMode);
        const int32_t nBins = nPoints / 2;
        for (int32_t k = 0; k < nBins && k < kBins; ++k) {
            pData[k] = kSpectrum[k][0];
            pData[k + nBins] = kSpectrum[k][1];
        }
    }

    void PreTransform(int32_t nPoints, float* pData) override
    {
        Line line;
        line.Text("PreTransform ").Int(nPoints).Text(":");
        for (int32_t i = 0; i < nPoints; ++i)
            line.Text(" ").Fixed(pData[i]);
    }
};

// Constant: without a C runtime no constructor of a static object runs.
constinit ScriptedFFT g_fft;

}

extern "C" __declspec(dllexport) void* __cdecl CreateInterface(const void* pIID)
{
    Line line;
    line.Text("CreateInterface");
    for (int i = 0; i < 16; ++i)
        line.Text(" ").Hex(static_cast<const uint8_t*>(pIID)[i]);
    return &g_fft;
}

// The module has nothing to set up or tear down.
extern "C" int __stdcall ModuleEntry(void* hModule, uint32_t nReason, void* pReserved)
{
    (void)hModule;
    (void)nReason;
    (void)pReserved;
    return 1;
}
