/* The smallest correct host of Sonabar.dll, in C: an IHostIntArray over a
   plain buffer, Tonewerk.dll loaded first and Sonabar.dll after, one call,
   the levels read back and printed with each band's frequency, and the
   two unloaded in the right order. Both modules are loaded from the
   program's own folder. It calls Windows and no C runtime function, so it
   builds with or without one.

   The block is 2048 frames at 44.1 kHz of the same sawtooth on both
   channels, 64 frames a period: its harmonics fall on bins 32, 64, 96 and
   so on, 689.1 Hz apart, so that over 32 bands band j shows harmonic j,
   ever lower (band 0 shows bin 1, where there is almost nothing).

   To build minimal_host.exe, in this folder (example in the release
   archive, with the headers in ../include), with mingw-w64 for 32-bit
   Windows:

     i686-w64-mingw32-gcc -O2 -I../include -o minimal_host.exe minimal_host.c

   or with MSVC, in a Developer Command Prompt for x86:

     cl /O2 /I..\include minimal_host.c user32.lib

   Then copy ..\Sonabar.dll here, and a Tonewerk.dll: the one
   minimal_tonewerk.c builds, or the check tool's, ..\check\Tonewerk.dll.
   minimal_host.exe prints a line for each of the 32 bands, such as
   "band 1, 689.1 Hz: 405", and exits with 0. */
#include "get_fft_sp.h"

#include <windows.h>

#define SAMPLES 4096 /* both channels counted */
#define BANDS 32
#define SAMPLE_RATE 44100.0 /* Hz, for the bands' frequencies alone */

/* The array: its table first, then the samples, over whose first BANDS
   elements Sonabar.dll writes the levels. */
typedef struct BufferArray {
    IHostIntArray base;
    int32_t values[SAMPLES];
} BufferArray;

/* Sonabar.dll calls only GetElementPtr and SetElement, with indices below
   SAMPLES. pUnusedEdx stands for thiscall's unused edx (host_interfaces.h). */
static void __fastcall Unused(IHostIntArray* pThis, void* pUnusedEdx)
{
    (void)pThis;
    (void)pUnusedEdx;
}

static int32_t* __fastcall GetElementPtr(IHostIntArray* pThis, void* pUnusedEdx, int32_t nIndex)
{
    (void)pUnusedEdx;
    return &((BufferArray*)pThis)->values[nIndex];
}

static void __fastcall SetElement(IHostIntArray* pThis, void* pUnusedEdx, int32_t nIndex, const int32_t* pValue)
{
    (void)pUnusedEdx;
    ((BufferArray*)pThis)->values[nIndex] = *pValue;
}

static const IHostIntArrayVtbl kBufferArrayVtbl = {Unused, Unused, Unused, Unused, GetElementPtr, SetElement};

/* Static: a block of this size is more than a stack frame should hold. */
static BufferArray g_array = {{&kBufferArrayVtbl}, {0}};

static void Print(DWORD nStdHandle, const char* pszText)
{
    DWORD nWritten;
    WriteFile(GetStdHandle(nStdHandle), pszText, lstrlenA(pszText), &nWritten, NULL);
}

/* The module pszName in this program's folder, loaded by its full path, so
   that no other folder's copy is taken. */
static HMODULE LoadBesideProgram(const char* pszName)
{
    char szPath[MAX_PATH];
    DWORD nLength = GetModuleFileNameA(NULL, szPath, MAX_PATH);
    while (nLength > 0 && szPath[nLength - 1] != '\\')
        --nLength;
    if (nLength == 0 || nLength + lstrlenA(pszName) >= MAX_PATH)
        return NULL;
    lstrcpyA(szPath + nLength, pszName);
    return LoadLibraryA(szPath);
}

int main(void)
{
    HMODULE hTonewerk;
    HMODULE hSonabar;
    PFN_GetFFTSp pfnGetFFTSp;
    char szLine[64];
    int nTenths;
    int i;

    /* Tonewerk.dll first: Sonabar.dll finds it among the loaded modules on
       its first call and never loads it itself. */
    hTonewerk = LoadBesideProgram("Tonewerk.dll");
    if (!hTonewerk) {
        Print(STD_ERROR_HANDLE, "minimal_host: cannot load Tonewerk.dll from the program's folder\n");
        return 1;
    }
    /* Through void (*)(void), which any function pointer converts to and
       from without a warning. */
    hSonabar = LoadBesideProgram("Sonabar.dll");
    pfnGetFFTSp = hSonabar ? (PFN_GetFFTSp)(void (*)(void))GetProcAddress(hSonabar, "GetFFTSp") : NULL;
    if (!pfnGetFFTSp) {
        Print(STD_ERROR_HANDLE, "minimal_host: cannot load Sonabar.dll with its GetFFTSp from the program's folder\n");
        if (hSonabar)
            FreeLibrary(hSonabar);
        FreeLibrary(hTonewerk);
        return 1;
    }

    for (i = 0; i < SAMPLES / 2; ++i)
        g_array.values[2 * i] = g_array.values[2 * i + 1] = (i % 64 - 32) * (1 << 24);
    pfnGetFFTSp(NULL, &g_array.base, SAMPLES, BANDS);

    /* All 0 would be silence, or no transform: Sonabar.dll then says why on
       the debugger output. A band's frequency is that of the bin it
       reports, which the header's SonabarBandHz gives; to a tenth of a
       hertz, as wsprintfA prints no floating point. */
    for (i = 0; i < BANDS; ++i) {
        nTenths = (int)(SonabarBandHz(i, SAMPLES, BANDS, SAMPLE_RATE) * 10.0 + 0.5);
        wsprintfA(szLine, "band %d, %d.%d Hz: %d\n", i, nTenths / 10, nTenths % 10, g_array.values[i]);
        Print(STD_OUTPUT_HANDLE, szLine);
    }

    /* Sonabar.dll first: it holds Tonewerk.dll's transform while it is
       loaded. */
    FreeLibrary(hSonabar);
    FreeLibrary(hTonewerk);
    return 0;
}
