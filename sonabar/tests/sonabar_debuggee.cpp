// A host process for the debugger-side tests: loads one Tonewerk.dll or
// none, then Sonabar.dll, and calls GetFFTSp on a few blocks the way a host
// would. What the debugger sees is checked by the test that starts it; what
// the host sees is checked here and said in the exit code.
//
//   sonabar_debuggee SONABAR_DLL (TONEWERK_DLL | none) (silent | levels) [reload]
//
// silent: every call writes 0 to every band and reads nothing.
// levels: every call reads the block and reports the tone's band above 0.
// reload: after the calls, Sonabar.dll is freed, loaded again and called again.
#include "testing/sonabar_loading/sonabar_loading.h"
#include "testing/host_doubles/recording_int_array.h"
#include "sonabar/tests/tone_block.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

namespace {

enum ExitCode { kAsExpected = 0, kUnexpected = 1, kCannotRun = 2 };

const int kCallsPerLoad = 3;

bool CallIsSilent(PFN_GetFFTSp pfnGetFFTSp)
{
    std::vector<std::string> log;
    RecordingIntArray array(ToneBlock(), log);
    pfnGetFFTSp(nullptr, &array, kToneSamples, kToneBands);
    std::vector<std::string> expected;
    for (int32_t j = 0; j < kToneBands; ++j)
        expected.push_back("SetElement " + std::to_string(j) + " = 0");
    return log == expected;
}

bool CallReportsTheTone(PFN_GetFFTSp pfnGetFFTSp)
{
    std::vector<std::string> log;
    RecordingIntArray array(ToneBlock(), log);
    pfnGetFFTSp(nullptr, &array, kToneSamples, kToneBands);
    if (log.size() != static_cast<size_t>(kToneSamples + kToneBands))
        return false;
    for (int32_t j = 0; j < kToneBands; ++j)
        if (log[kToneSamples + j].rfind("SetElement " + std::to_string(j) + " = ", 0) != 0)
            return false;
    return array.Values()[kToneBand] > 0;
}

// Loads Sonabar.dll, calls it kCallsPerLoad times and frees it again.
ExitCode RunOneLoad(const char* pszSonabar, bool bExpectLevels)
{
    const LoadedSonabar sonabar = LoadSonabar(pszSonabar);
    const PFN_GetFFTSp pfnGetFFTSp = sonabar.pfnGetFFTSp;
    if (!pfnGetFFTSp) {
        fprintf(stderr, "cannot load %s (error %lu)\n", pszSonabar, GetLastError());
        return kCannotRun;
    }
    ExitCode result = kAsExpected;
    for (int i = 0; i < kCallsPerLoad; ++i)
        if (!(bExpectLevels ? CallReportsTheTone(pfnGetFFTSp) : CallIsSilent(pfnGetFFTSp))) {
            fprintf(stderr, "call %d: not what %s expects\n", i + 1, bExpectLevels ? "levels" : "silent");
            result = kUnexpected;
        }
    FreeLibrary(sonabar.hModule);
    return result;
}

}

int main(int argc, char** argv)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    const bool bArgumentsValid = (argc == 4 || (argc == 5 && strcmp(argv[4], "reload") == 0)) &&
                                 (strcmp(argv[3], "silent") == 0 || strcmp(argv[3], "levels") == 0);
    if (!bArgumentsValid) {
        fprintf(stderr, "usage: %s SONABAR_DLL (TONEWERK_DLL | none) (silent | levels) [reload]\n", argv[0]);
        return kCannotRun;
    }
    if (strcmp(argv[2], "none") != 0 && !LoadLibraryA(argv[2])) {
        fprintf(stderr, "cannot load %s (error %lu)\n", argv[2], GetLastError());
        return kCannotRun;
    }
    const bool bExpectLevels = strcmp(argv[3], "levels") == 0;
    const int nLoads = argc == 5 ? 2 : 1;
    ExitCode result = kAsExpected;
    for (int i = 0; i < nLoads && result != kCannotRun; ++i) {
        const ExitCode loadResult = RunOneLoad(argv[1], bExpectLevels);
        if (loadResult != kAsExpected)
            result = loadResult;
    }
    return result;
}
