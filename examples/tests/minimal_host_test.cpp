// The minimal host and Tonewerk.dll in C, as each toolchain builds them.
// Beside Sonabar.dll and the reference Tonewerk.dll the host exits 0 and
// prints, with the frequency of each band's bin, the levels that a C++
// host gets from the same modules for the same block, which are those of
// the block's exact spectrum. It unloads Sonabar.dll before Tonewerk.dll,
// as a Tonewerk.dll that notes its unloading sees. The C Tonewerk.dll,
// called through the C++ declarations as Sonabar.dll calls it, hands out a
// transform whose spectrum is the exact one; beside it each host prints
// the levels of that spectrum.
//
//   minimal_host_test SONABAR_DLL TONEWERK_DLL GCC_BUILT_EXE MSVC_MODE_EXE
//                     GCC_BUILT_TONEWERK_DLL MSVC_MODE_TONEWERK_DLL
//                     UNLOAD_NOTE_TONEWERK_DLL
#include "testing/host_doubles/recording_int_array.h"
#include "testing/plain_dft/plain_dft.h"
#include "testing/plain_model/plain_model.h"
#include "testing/sonabar_loading/sonabar_loading.h"
#include "testing/win32_test_main/test_arguments.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

const int32_t kSamples = 4096;
const int32_t kBands = 32;
const double kRate = 44100.0;

// The block as the minimal host's comment has it: the same sawtooth on both
// channels, 64 frames a period.
std::vector<int32_t> SawtoothBlock()
{
    std::vector<int32_t> samples(kSamples);
    for (int32_t i = 0; i < kSamples / 2; ++i)
        samples[2 * i] = samples[2 * i + 1] = (i % 64 - 32) * (1 << 24);
    return samples;
}

struct ProgramRun {
    DWORD dwExitCode;
    std::string output;
};

// Runs the program, its standard output into a pipe, until it ends.
ProgramRun RunProgram(const std::string& path)
{
    ProgramRun run = {~0u, ""};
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

// A folder of its own in the temporary folder, removed with the files
// copied into it, whatever the test's outcome.
class ScratchFolder {
public:
    ScratchFolder()
    {
        char szTemp[MAX_PATH];
        GetTempPathA(MAX_PATH, szTemp);
        m_path = std::string(szTemp) + "minimal_host_test-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(m_path.c_str(), nullptr);
    }
    ~ScratchFolder()
    {
        for (const std::string& file : m_files)
            DeleteFileA(file.c_str());
        RemoveDirectoryA(m_path.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // A copy of the file at from, under the name name; its path.
    std::string Copy(const std::string& from, const std::string& name)
    {
        const std::string to = m_path + "\\" + name;
        m_files.push_back(to);
        EXPECT_TRUE(CopyFileA(from.c_str(), to.c_str(), FALSE)) << from << " to " << to;
        return to;
    }

private:
    std::string m_path;
    std::vector<std::string> m_files;
};

// What the host prints for these levels: one line per band, with the
// frequency of the bin the model says it reports, to a tenth of a hertz.
std::string BandLines(const std::vector<int32_t>& levels)
{
    std::string lines;
    for (int32_t j = 0; j < kBands; ++j) {
        const long nTenths = std::lround(PlainBandBin(j, kSamples, kBands) * kRate / (kSamples / 2) * 10);
        lines += "band " + std::to_string(j) + ", " + std::to_string(nTenths / 10) + "." +
                 std::to_string(nTenths % 10) + " Hz: " + std::to_string(levels.at(j)) + "\n";
    }
    return lines;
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
        const ProgramRun run = RunProgram(TestArgument(i));
        EXPECT_EQ(run.dwExitCode, 0u) << run.output;
        EXPECT_EQ(run.output, BandLines(expected));
    }
}

// Sonabar.dll holds Tonewerk.dll's transform, so it goes first: when
// Tonewerk.dll is unloaded, by FreeLibrary and not at the process's end,
// Sonabar.dll is no longer loaded.
TEST(MinimalHost, UnloadsSonabarBeforeTonewerk)
{
    for (size_t nHost : {2, 3}) {
        SCOPED_TRACE(TestArgument(nHost));
        ScratchFolder folder;
        folder.Copy(TestArgument(0), "Sonabar.dll");
        folder.Copy(TestArgument(6), "Tonewerk.dll");
        const ProgramRun run = RunProgram(folder.Copy(TestArgument(nHost), "minimal_host.exe"));
        EXPECT_EQ(run.dwExitCode, 0u) << run.output;
        const size_t nNote = run.output.find("Tonewerk.dll unloaded");
        ASSERT_NE(nNote, std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.begin() + nNote, '\n'), kBands) << run.output;
        EXPECT_EQ(run.output.substr(nNote), "Tonewerk.dll unloaded by FreeLibrary, Sonabar.dll not loaded\n");
    }
}

typedef void*(__cdecl* PFN_CreateInterface)(const void* pIID);

// Each part of each bin within a millionth of the largest magnitude of the
// exact spectrum: the float parts' own rounding, where a transform that
// turns the wrong way, skips a value or misplaces a part is far off.
void ExpectExactSpectrum(const std::vector<float>& values, const std::vector<float>& split)
{
    const std::vector<DftBin> exact = DirectDFT(values);
    const size_t nBins = exact.size();
    double dLargest = 0.0;
    for (const DftBin& bin : exact)
        dLargest = std::max(dLargest, std::hypot(bin.dReal, bin.dImag));
    for (size_t k = 0; k < nBins; ++k) {
        EXPECT_NEAR(split[k], exact[k].dReal, dLargest * 1e-6) << "real part of bin " << k << " of " << nBins;
        EXPECT_NEAR(split[k + nBins], exact[k].dImag, dLargest * 1e-6)
            << "imaginary part of bin " << k << " of " << nBins;
    }
}

TEST(MinimalTonewerk, HandsOutTheExactTransformAndEachHostPrintsItsLevels)
{
    const std::vector<int32_t> block = SawtoothBlock();
    std::vector<float> mono;
    for (int32_t i = 0; i < kSamples / 2; ++i)
        mono.push_back(static_cast<float>(block[2 * i]));

    for (size_t nTonewerk : {4, 5}) {
        SCOPED_TRACE(TestArgument(nTonewerk));
        const HMODULE hTonewerk = LoadLibraryA(TestArgument(nTonewerk).c_str());
        ASSERT_TRUE(hTonewerk != nullptr);
        const PFN_CreateInterface pfnCreateInterface = reinterpret_cast<PFN_CreateInterface>(
            reinterpret_cast<void*>(GetProcAddress(hTonewerk, "CreateInterface")));
        ASSERT_TRUE(pfnCreateInterface != nullptr);
        HostIID otherIID = IID_IHostFFT;
        otherIID.Data4[7] ^= 1;
        EXPECT_EQ(pfnCreateInterface(&otherIID), nullptr);
        EXPECT_EQ(pfnCreateInterface(nullptr), nullptr);
        IHostFFT* pTransform = static_cast<IHostFFT*>(pfnCreateInterface(&IID_IHostFFT));
        ASSERT_TRUE(pTransform != nullptr);

        // Any count: the block's, an odd one and one of 2 mod 4.
        for (const std::vector<float>& values :
             {mono, std::vector<float>{3, -1, 4, 1, -5}, std::vector<float>{2, 7, -1, 8, 2, 8}}) {
            std::vector<float> data = values;
            pTransform->PreTransform(static_cast<int32_t>(data.size()), data.data());
            pTransform->Transform(static_cast<int32_t>(data.size()), kSonabarTransformMode, data.data());
            ExpectExactSpectrum(values, data);
        }

        std::vector<float> spectrum = mono;
        pTransform->PreTransform(kSamples / 2, spectrum.data());
        pTransform->Transform(kSamples / 2, kSonabarTransformMode, spectrum.data());
        std::vector<int32_t> expected;
        for (int32_t j = 0; j < kBands; ++j) {
            const int32_t nBin = PlainBandBin(j, kSamples, kBands);
            expected.push_back(PlainBinLevel(spectrum[nBin], spectrum[nBin + kSamples / 4]));
        }
        FreeLibrary(hTonewerk);

        for (size_t nHost : {2, 3}) {
            SCOPED_TRACE(TestArgument(nHost));
            ScratchFolder folder;
            folder.Copy(TestArgument(0), "Sonabar.dll");
            folder.Copy(TestArgument(nTonewerk), "Tonewerk.dll");
            const ProgramRun run = RunProgram(folder.Copy(TestArgument(nHost), "minimal_host.exe"));
            EXPECT_EQ(run.dwExitCode, 0u) << run.output;
            EXPECT_EQ(run.output, BandLines(expected));
        }
    }
}

}
