// A host built for the MSVC C++ ABI against the public headers alone. It
// loads the scripted Tonewerk.dll beside it, then the Sonabar.dll it is
// given, and calls GetFFTSp twice on a small block through an
// IHostIntArray whose table and thiscall members this compiler lays out.
// Every call between the three goes into the transcript, which the test
// compares with the one expected.
//
//   msvc_host.exe SONABAR_DLL
#include "sonabar/include/get_fft_sp.h"
#include "sonabar/tests/stack_check.h"
#include "sonabar/tests/msvc_abi/transcript.h"

#include <windows.h>

namespace {

// 16 points, 8 bins; over 7 bands the step is 8/7, so the bands report
// bins 1, 1, 2, 3, 4, 5, 6.
const int32_t kSamples = 32;
const int32_t kBands = 7;

// What a host compiles is what the DLL does.
static_assert(__is_same(PFN_GetFFTSp, void(__stdcall*)(void*, IHostIntArray*, int32_t, int32_t)));

const uint32_t kMaxPath = 1024;

// Of its own, not testing/host_doubles' RecordingIntArray: these programs
// are built for the MSVC ABI with no C runtime, so with no standard library.
class TranscriptArray : public IHostIntArray {
public:
    // The mean of sample pair i is i + 0.5, which only a fold of both
    // channels in floating point gives: their large parts cancel.
    TranscriptArray()
    {
        for (int32_t i = 0; i < kSamples / 2; ++i) {
            m_values[2 * i] = (i - 8) * (1 << 20) + i;
            m_values[2 * i + 1] = -(i - 8) * (1 << 20) + i + 1;
        }
    }

    void Unused1() override { Line().Text("IHostIntArray::Unused1"); }
    void Unused2() override { Line().Text("IHostIntArray::Unused2"); }
    void Unused3() override { Line().Text("IHostIntArray::Unused3"); }
    void Unused4() override { Line().Text("IHostIntArray::Unused4"); }

    // An index outside the block is noted and answered with a scratch value.
    int32_t* GetElementPtr(int32_t nIndex) override
    {
        Line().Text("GetElementPtr ").Int(nIndex).Text(InRange(nIndex) ? "" : " outside");
        m_nScratch = 0;
        return InRange(nIndex) ? &m_values[nIndex] : &m_nScratch;
    }

    void SetElement(int32_t nIndex, const int32_t* pValue) override
    {
        Line().Text("SetElement ").Int(nIndex).Text(" = ").Int(*pValue).Text(InRange(nIndex) ? "" : " outside");
        if (InRange(nIndex))
            m_values[nIndex] = *pValue;
    }

private:
    static bool InRange(int32_t nIndex) { return nIndex >= 0 && nIndex < kSamples; }

    int32_t m_values[kSamples];
    int32_t m_nScratch = 0;
};

[[noreturn]] void Fail(const char* pszWhat)
{
    Line().Text("msvc_host: ").Text(pszWhat);
    ExitProcess(1);
}

// The first argument after the program's name, without its quotes.
void CopyFirstArgument(wchar_t* pszArgument, uint32_t nSize)
{
    const wchar_t* p = GetCommandLineW();
    const wchar_t cEnd = *p == L'"' ? *p++ : L' ';
    while (*p && *p != cEnd)
        ++p;
    if (*p)
        ++p;
    while (*p == L' ')
        ++p;
    if (*p == L'"')
        ++p;
    uint32_t n = 0;
    while (*p && *p != L'"' && n < nSize - 1)
        pszArgument[n++] = *p++;
    pszArgument[n] = 0;
}

HMODULE LoadTonewerkBesideProgram()
{
    wchar_t path[kMaxPath];
    const uint32_t nLength = GetModuleFileNameW(nullptr, path, kMaxPath);
    uint32_t nDirectory = nLength;
    while (nDirectory > 0 && path[nDirectory - 1] != L'\\' && path[nDirectory - 1] != L'/')
        --nDirectory;
    const wchar_t kName[] = L"Tonewerk.dll";
    if (nDirectory + sizeof(kName) / sizeof(kName[0]) > kMaxPath)
        return nullptr;
    for (uint32_t i = 0; i < sizeof(kName) / sizeof(kName[0]); ++i)
        path[nDirectory + i] = kName[i];
    return LoadLibraryW(path);
}

}

extern "C" void __cdecl HostStart()
{
    if (!LoadTonewerkBesideProgram())
        Fail("cannot load Tonewerk.dll beside the program");
    wchar_t sonabarPath[kMaxPath];
    CopyFirstArgument(sonabarPath, kMaxPath);
    const HMODULE hSonabar = LoadLibraryW(sonabarPath);
    if (!hSonabar)
        Fail("cannot load the Sonabar.dll named on the command line");
    const auto pfnGetFFTSp = reinterpret_cast<PFN_GetFFTSp>(GetProcAddress(hSonabar, "GetFFTSp"));
    if (!pfnGetFFTSp)
        Fail("Sonabar.dll exports no GetFFTSp");

    for (int32_t nCall = 1; nCall <= 2; ++nCall) {
        Line().Text("GetFFTSp call ").Int(nCall);
        TranscriptArray array;
        const int32_t nRemoved = StackBytesRemovedByCall(pfnGetFFTSp, nullptr, &array, kSamples, kBands);
        Line().Text("GetFFTSp took ").Int(nRemoved).Text(" bytes of arguments off the stack");
    }
    ExitProcess(0);
}
