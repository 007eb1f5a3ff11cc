// The minimal host in C, as each toolchain builds it, run beside Sonabar.dll
// and the reference Tonewerk.dll: it exits 0 and prints the levels that a
// C++ host gets from the same modules for the same block, which are those
// of the block's exact spectrum.
//
//   minimal_host_test SONABAR_DLL TONEWERK_DLL GCC_BUILT_EXE MSVC_MODE_EXE
#include "testing/host_doubles/recording_int_array.h"
#include "testing/plain_dft/plain_dft.h"
#include "testing/plain_model/plain_model.h"
#include "testing/sonabar_loading/sonabar_loading.h"
#include "sonabar/tests/test_arguments.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <sstream>

namespace {

const int32_t kSamples = 4096;
const int32_t kBands = 32;

// The block as the minimal host's comment has it: the same sawtooth on both
// channels, 64 frames a period.
std::vector<int32_t> SawtoothBlock()
{
    std::vector<int32_t> samples(kSamples);
    for (int32_t i = 0; i < kSamples / 2; ++i)
        samples[2 * i] = samples[2 * i + 1] = (i % 64 - 32) * (1 << 24);
    return samples;
}

struct HostRun {
    DWORD dwExitCode;
    std::string output;
};

// Runs the program, its standard output into a pipe, until it ends.
HostRun RunHost(const std::string& path)
{
    HostRun run = {~0u, ""};
    SECURITY_ATTRIBUTES inherited = {sizeof(inherited), nullptr, TRUE};
    HANDLE hRead, hWrite;
    if (!CreatePipe(&hRead, &hWrite, &inherited, 0))
        return run;
    SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = hWrite;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + path + "\"";
    const BOOL bStarted =
        CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(hWrite);
    char buffer[4096];
    DWORD cbRead;
    while (bStarted && ReadFile(hRead, buffer, sizeof buffer, &cbRead, nullptr) && cbRead > 0)
        run.output.append(buffer, cbRead);
    CloseHandle(hRead);
    if (!bStarted)
        return run;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &run.dwExitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return run;
}

// The numbers after "levels:" on the host's one line.
std::vector<int32_t> PrintedLevels(const std::string& output)
{
    std::vector<int32_t> levels;
    const size_t nStart = output.find("levels:");
    if (nStart == std::string::npos)
        return levels;
    std::istringstream line(output.substr(nStart + 7));
    int32_t nLevel;
    while (line >> nLevel)
        levels.push_back(nLevel);
    return levels;
}

TEST(MinimalHost, PrintsTheLevelsOfACppHostForTheSameBlock)
{
    const std::vector<int32_t> block = SawtoothBlock();
    std::vector<int32_t> expected;
    {
        const LoadedSonabar sonabar = LoadSonabarAfterTonewerk(TestArgument(0), TestArgument(1));
        ASSERT_TRUE(sonabar.pfnGetFFTSp != nullptr);
        std::vector<std::string> log;
        RecordingIntArray array(block, log);
        sonabar.pfnGetFFTSp(nullptr, &array, kSamples, kBands);
        expected.assign(array.Values().begin(), array.Values().begin() + kBands);
        FreeLibrary(sonabar.hModule);
    }

    // Every band but the first shows a harmonic, whose exact level the
    // float transform misses by less than one.
    std::vector<float> mono;
    for (int32_t i = 0; i < kSamples / 2; ++i)
        mono.push_back(static_cast<float>(block[2 * i]));
    const std::vector<DftBin> spectrum = DirectDFT(mono);
    for (int32_t j = 1; j < kBands; ++j) {
        const DftBin& bin = spectrum[PlainBandBin(j, kSamples, kBands)];
        EXPECT_NEAR(expected[j], PlainUntruncatedLevel(std::hypot(bin.dReal, bin.dImag)), 1.0) << "band " << j;
    }

    for (size_t i : {2, 3}) {
        SCOPED_TRACE(TestArgument(i));
        const HostRun run = RunHost(TestArgument(i));
        EXPECT_EQ(run.dwExitCode, 0u) << run.output;
        EXPECT_EQ(PrintedLevels(run.output), expected) << run.output;
    }
}

}
