#include "reference_host/module_loading/module_loading.h"

std::wstring ProgramDirectory()
{
    wchar_t path[MAX_PATH];
    const DWORD nLength = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring program(path, nLength);
    return program.substr(0, program.find_last_of(L"\\/") + 1);
}

PFN_GetFFTSp FindGetFFTSp(HMODULE hSonabar)
{
    // Through void*: FARPROC's own type says nothing about the export's.
    return reinterpret_cast<PFN_GetFFTSp>(reinterpret_cast<void*>(GetProcAddress(hSonabar, "GetFFTSp")));
}
