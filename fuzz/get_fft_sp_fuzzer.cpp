// Fuzzes the export through the recording doubles of the host's array and
// transform and the stand-in platform, and checks every call against the
// plain model; any fault aborts, so libFuzzer keeps the input.
//
// The first call's acquisition is kept for good, so a host without the
// transform is a program of its own: this source is built once with
// HOST_HAS_TRANSFORM 1 and once with 0.
#include "get_fft_sp.h"

#include "case_int_array.h"
#include "export_case.h"
#include "export_check.h"
#include "export_model.h"
#include "platform_standin.h"
#include "recording_fft.h"
#include "recording_int_array.h"

#include <algorithm>
#include <stdio.h>
#include <stdlib.h>

namespace {

const bool kHostHasTransform = HOST_HAS_TRANSFORM;

int g_nTonewerk; // its address stands for the module's handle
RecordingFFT* g_pFFT;

void* CreateInterface(const void*)
{
    return g_pFFT;
}

void Fail(const ExportCase& c, const std::vector<std::string>& faults)
{
    static const char* const kOutputs[] = { "leaves the buffer", "writes any floats", "writes near level steps" };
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
    static RecordingFFT fft(standin::Log());
    g_pFFT = &fft;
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
    const ExportCase c = DecodeExportCase(pData, cbData);
    const ExportExpectation expected = ModelExport(c, kHostHasTransform);

    standin::Reset();
    standin::FailAllocation(c.nFailingAllocation);
    ExportLog log;
    log.entries.reserve(expected.log.entries.size() + 2);
    CaseIntArray array(c, standin::Log(), log);
    RecordingFFT& fft = *g_pFFT;
    fft.input.clear();
    fft.bSameBuffer = false;
    fft.transform = [&c](int32_t, float* pBuffer) {
        if (c.output != ExportCase::kLeavesBuffer)
            std::copy(c.spectrum.begin(), c.spectrum.end(), pBuffer);
    };

    GetFFTSp(nullptr, &array, c.nSamples, c.nBands);
    array.CatchUp();

    const std::vector<std::string> faults = CheckExportCall(expected, log, fft, standin::LiveAllocations());
    if (!faults.empty())
        Fail(c, faults);
    // Nothing of the call outlives it, so libFuzzer, which runs an input
    // again when it ends with more blocks allocated than it began with,
    // runs each once.
    standin::Reset();
    return 0;
}
