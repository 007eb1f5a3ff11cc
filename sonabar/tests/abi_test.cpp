// Sonabar.dll with a real Tonewerk.dll, called through the host's ABI with
// an array built in plain C: the band levels of known tones, the order of
// the array calls, and a transform obtained once and kept.
//
//   sonabar_abi_*_test SONABAR_DLL TONEWERK_DLL
#include "testing/host_doubles/c_int_array.h"
#include "testing/plain_model/plain_model.h"
#include "testing/win32_test_main/test_arguments.h"
#include "testing/sonabar_loading/sonabar_loading.h"
#include "testing/import_hook/import_hook.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <complex>
#include <math.h>
#include <string.h>

namespace {

const std::string& SonabarPath()
{
    return TestArgument(0);
}
const std::string& TonewerkPath()
{
    return TestArgument(1);
}

// 64 points, 32 bins over 8 bands: band j reports bin 4j (band 0 bin 1).
const int32_t kSamples = 128;
const int32_t kPoints = kSamples / 2;
const int32_t kBins = kSamples / 4;
const int32_t kBands = 8;
const int32_t kBandBins[kBands] = {1, 4, 8, 12, 16, 20, 24, 28};

// What Sonabar asked the kernel for, through its own imports.
std::vector<std::string> g_kernelCalls;
decltype(&GetModuleHandleA) g_pfnGetModuleHandleA;
decltype(&GetProcAddress) g_pfnGetProcAddress;

HMODULE WINAPI RecordingGetModuleHandleA(LPCSTR pszModule)
{
    g_kernelCalls.push_back(std::string("GetModuleHandleA ") + (pszModule ? pszModule : "(null)"));
    return g_pfnGetModuleHandleA(pszModule);
}

}

// Stands in for the factory: notes its argument and jumps on to the real
// one with the stack untouched, so either convention returns as it would.
extern "C" {
void* g_pfnFactory;
const void* g_pFactoryArgument;
int g_nFactoryCalls;
void RecordingFactory();
}
__asm__(".text\n"
        "_RecordingFactory:\n\t"
        "movl 4(%esp), %eax\n\t"
        "movl %eax, _g_pFactoryArgument\n\t"
        "incl _g_nFactoryCalls\n\t"
        "jmp *_g_pfnFactory\n");

namespace {

FARPROC WINAPI RecordingGetProcAddress(HMODULE hModule, LPCSTR pszName)
{
    g_kernelCalls.push_back(std::string("GetProcAddress ") +
                            (HIWORD(pszName) ? pszName : "#" + std::to_string(LOWORD(pszName))));
    FARPROC pfnExport = g_pfnGetProcAddress(hModule, pszName);
    if (!pfnExport || !HIWORD(pszName) || strcmp(pszName, "CreateInterface") != 0)
        return pfnExport;
    g_pfnFactory = reinterpret_cast<void*>(pfnExport);
    return reinterpret_cast<FARPROC>(RecordingFactory);
}

// {9B23F2E4-591E-44BE-9F59-0E5302EC794E}
const GUID kIID_IHostFFT = {0x9B23F2E4, 0x591E, 0x44BE, {0x9F, 0x59, 0x0E, 0x53, 0x02, 0xEC, 0x79, 0x4E}};

// A tone on each band's bin, of its own amplitude and phase, with a
// difference between the channels that only their mean cancels. Every
// value is an integer below 2^22, so the mono float is exact.
std::vector<int32_t> TonesBlock(const double (&amplitudes)[kBands])
{
    const double dPi = 3.14159265358979323846;
    std::vector<int32_t> samples(kSamples);
    for (int32_t i = 0; i < kPoints; ++i) {
        double dSum = 0;
        for (int32_t j = 0; j < kBands; ++j)
            dSum += amplitudes[j] * cos(2 * dPi * kBandBins[j] * i / kPoints + 0.7 * j);
        const int32_t nMono = static_cast<int32_t>(lround(dSum));
        const int32_t nDifference = (i % 5 - 2) * 300000;
        samples[2 * i] = nMono + nDifference;
        samples[2 * i + 1] = nMono - nDifference;
    }
    return samples;
}

// The untruncated level of each band's bin in the block's exact DFT.
std::vector<double> UntruncatedBandLevels(const std::vector<int32_t>& samples)
{
    const double dPi = 3.14159265358979323846;
    std::vector<double> levels;
    for (int32_t bin : kBandBins) {
        std::complex<double> sum = 0;
        for (int32_t i = 0; i < kPoints; ++i) {
            const double dMono = (static_cast<double>(samples[2 * i]) + samples[2 * i + 1]) / 2;
            sum += dMono * std::polar(1.0, -2 * dPi * bin * i / kPoints);
        }
        levels.push_back(PlainUntruncatedLevel(std::abs(sum)));
    }
    return levels;
}

// The float transform is off the exact spectrum by a relative 1e-5 at most
// for these bins (64 points, amplitudes within a factor of 2.5), which moves
// a level by 35 * 1e-5. Levels this far from a whole number truncate alike.
const double kTruncationMargin = 0.01;

bool FarFromTruncation(const std::vector<double>& levels)
{
    for (double dLevel : levels) {
        const double dFraction = fabs(dLevel - trunc(dLevel));
        if (dFraction < kTruncationMargin || dFraction > 1 - kTruncationMargin)
            return false;
    }
    return true;
}

std::vector<int32_t> Truncated(const std::vector<double>& levels)
{
    std::vector<int32_t> truncated;
    for (double dLevel : levels)
        truncated.push_back(static_cast<int32_t>(dLevel));
    return truncated;
}

std::vector<CIntArrayCall> Calls(const CIntArray& array)
{
    return std::vector<CIntArrayCall>(array.pCalls, array.pCalls + std::min(array.nCalls, array.nMaxCalls));
}

// Element reads of a block, then its band writes, nothing else.
std::vector<std::string> ExpectedCalls(int32_t nReads, const std::vector<int32_t>& levels)
{
    std::vector<std::string> calls;
    for (int32_t i = 0; i < nReads; ++i)
        calls.push_back("GetElementPtr " + std::to_string(i));
    for (size_t j = 0; j < levels.size(); ++j)
        calls.push_back("SetElement " + std::to_string(j) + " = " + std::to_string(levels[j]));
    return calls;
}

std::vector<std::string> Described(const std::vector<CIntArrayCall>& calls)
{
    std::vector<std::string> described;
    for (const CIntArrayCall& call : calls) {
        if (call.nKind == kGetElementPtrCall)
            described.push_back("GetElementPtr " + std::to_string(call.nIndex));
        else if (call.nKind == kSetElementCall)
            described.push_back("SetElement " + std::to_string(call.nIndex) + " = " + std::to_string(call.nValue));
        else
            described.push_back("Unused" + std::to_string(call.nIndex));
    }
    return described;
}

// One call of GetFFTSp on a copy of samples, with the calls the array got.
std::vector<std::string> CallGetFFTSp(PFN_GetFFTSp pfnGetFFTSp, std::vector<int32_t> samples, int32_t nSamples,
                                      int32_t nBands)
{
    std::vector<CIntArrayCall> calls(2 * samples.size() + 16);
    CIntArray array;
    CIntArrayInit(&array, samples.data(), static_cast<int32_t>(samples.size()), calls.data(),
                  static_cast<int32_t>(calls.size()));
    pfnGetFFTSp(nullptr, reinterpret_cast<IHostIntArray*>(&array), nSamples, nBands);
    EXPECT_TRUE(array.nCalls <= array.nMaxCalls);
    return Described(Calls(array));
}

TEST(SonabarAbi, TonesGiveTheirBandLevelsAndTheTransformIsObtainedOnce)
{
    const LoadedSonabar sonabar = LoadSonabarAfterTonewerk(SonabarPath(), TonewerkPath());
    const PFN_GetFFTSp pfnGetFFTSp = sonabar.pfnGetFFTSp;
    ASSERT_TRUE(pfnGetFFTSp != nullptr);
    g_pfnGetModuleHandleA = reinterpret_cast<decltype(&GetModuleHandleA)>(ReplaceImport(
        sonabar.hModule, "kernel32.dll", "GetModuleHandleA", reinterpret_cast<void*>(RecordingGetModuleHandleA)));
    g_pfnGetProcAddress = reinterpret_cast<decltype(&GetProcAddress)>(ReplaceImport(
        sonabar.hModule, "kernel32.dll", "GetProcAddress", reinterpret_cast<void*>(RecordingGetProcAddress)));
    ASSERT_TRUE(g_pfnGetModuleHandleA && g_pfnGetProcAddress);

    const double kRising[kBands] = {200000, 240000, 280000, 320000, 360000, 400000, 440000, 480000};
    const double kFalling[kBands] = {480000, 440000, 400000, 360000, 320000, 280000, 240000, 200000};
    const std::vector<int32_t> rising = TonesBlock(kRising);
    const std::vector<int32_t> falling = TonesBlock(kFalling);
    const std::vector<double> risingLevels = UntruncatedBandLevels(rising);
    const std::vector<double> fallingLevels = UntruncatedBandLevels(falling);
    ASSERT_TRUE(FarFromTruncation(risingLevels) && FarFromTruncation(fallingLevels));

    const std::vector<std::string> acquisition = {"GetModuleHandleA Tonewerk", "GetProcAddress CreateInterface"};
    EXPECT_EQ(CallGetFFTSp(pfnGetFFTSp, rising, kSamples, kBands), ExpectedCalls(kSamples, Truncated(risingLevels)));
    EXPECT_EQ(g_kernelCalls, acquisition);
    EXPECT_EQ(g_nFactoryCalls, 1);
    EXPECT_TRUE(g_pFactoryArgument && memcmp(g_pFactoryArgument, &kIID_IHostFFT, sizeof(kIID_IHostFFT)) == 0);
    EXPECT_EQ(CallGetFFTSp(pfnGetFFTSp, falling, kSamples, kBands), ExpectedCalls(kSamples, Truncated(fallingLevels)));
    // Too short a block for a spectrum: silence, and the block is not read.
    EXPECT_EQ(CallGetFFTSp(pfnGetFFTSp, rising, 6, kBands), ExpectedCalls(0, std::vector<int32_t>(kBands, 0)));
    EXPECT_EQ(CallGetFFTSp(pfnGetFFTSp, rising, kSamples, kBands), ExpectedCalls(kSamples, Truncated(risingLevels)));
    EXPECT_EQ(g_kernelCalls, acquisition);
    EXPECT_EQ(g_nFactoryCalls, 1);
}

}
