// Fuzzes the export through the case's own array, the recording double of
// the transform and the stand-in platform, and checks every call against
// the plain model; any fault aborts, so libFuzzer keeps the input.
//
// The first call's acquisition is kept for good, so a host without the
// transform is a program of its own: this source is built once with
// HOST_HAS_TRANSFORM 1 and once with 0.
#include "sonabar/include/get_fft_sp.h"

#include "fuzz/case_int_array.h"
#include "fuzz/export_case.h"
#include "fuzz/export_check.h"
#include "fuzz/export_model.h"
#include "testing/platform_standin/platform_standin.h"
#include "testing/host_doubles/recording_fft.h"
#include "testing/host_doubles/recording_int_array.h"

#include <algorithm>
#include <stdio.h>
#include <stdlib.h>

namespace {

const bool kHostHasTransform = HOST_HAS_TRANSFORM;

int g_nTonewerk; // its address stands for the module's handle
RecordingFFT g_fft(standin::Log());

// One input's case, model and log keep their memory from input to input: a
// large call's blocks would otherwise be fresh pages every time, and cost
// more than the call.
ExportCase g_case;
ExportExpectation g_expected;
ExportLog g_log;

void* CreateInterface(const void*)
{
    return &g_fft;
}

void Fail(const ExportCase& c, const std::vector<std::string>& faults)
{
    static const char* const kOutputs[] = {"leaves the buffer", "writes any floats", "writes near level steps"};
    fprintf(stderr, "GetFFTSp(nSamples %d, nBands %d), null mask %016llx, allocation %d failing, transform %s:\n",
            c.nSamples, c.nBands, static_cast<unsigned long long>(c.nullMask), c.nFailingAllocation,
            kOutputs[c.output]);
    for (const std::string& fault : faults)
        fprintf(stderr, "  %s\n", fault.c_str());
    abort();
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_fft.transform = [](int32_t, float* pBuffer) {
        if (g_case.output != ExportCase::kLeavesBuffer)
            std::copy(g_case.spectrum.begin(), g_case.spectrum.end(), pBuffer);
    };
    if (kHostHasTransform) {
        standin::AddModule("Tonewerk", &g_nTonewerk);
        standin::AddExport(&g_nTonewerk, "CreateInterface", reinterpret_cast<void*>(&CreateInterface));
    }
    RecordingIntArray array({}, standin::Log());
    GetFFTSp(nullptr, &array, 0, 0);
    if (standin::DebugOutput().empty() != kHostHasTransform) {
        fprintf(stderr, "the first call's acquisition did not go as this host was set up\n");
        abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t cbData)
{
    DecodeExportCase(pData, cbData, g_case);
    ModelExport(g_case, kHostHasTransform, g_expected);

    standin::Reset();
    standin::FailAllocation(g_case.nFailingAllocation);
    g_log.entries.reserve(g_expected.log.entries.size() + 2);
    CaseIntArray array(g_case, standin::Log(), g_log);
    g_fft.input.clear();
    g_fft.bSameBuffer = false;

    GetFFTSp(nullptr, &array, g_case.nSamples, g_case.nBands);
    array.CatchUp();

    const std::vector<std::string> faults = CheckExportCall(g_expected, g_log, g_fft, standin::LiveAllocations());
    if (!faults.empty())
        Fail(g_case, faults);
    // Everything else the input allocated goes before it returns, so
    // libFuzzer, which runs an input again when it ends with more blocks
    // allocated than it began with, runs each once.
    g_expected.log.Clear();
    g_log.Clear();
    standin::Reset();
    return 0;
}
