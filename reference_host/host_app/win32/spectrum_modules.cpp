/*
 * Loads the modules from the program's own directory and returns the GetFFTSp export of
 * Sonabar.dll, or null with a message in error.
 */
#include "spectrum_modules.h"

#include "module_loading.h"
#include "text_encoding.h"

#include <windows.h>

namespace {

HMODULE LoadFromDirectory(const std::wstring& directory, const wchar_t* pszName, std::string& error)
{
    const std::wstring path = directory + pszName;
    const HMODULE hModule = LoadLibraryW(path.c_str());
    if (!hModule)
        error = "cannot load " + Utf8(path) + " (Windows error " + std::to_string(GetLastError()) + ")";
    return hModule;
}

}

PFN_GetFFTSp LoadSpectrumModules(std::string& error, bool& bNoTransform)
{
    const std::wstring directory = ProgramDirectory();
    // A missing Tonewerk.dll is reported through the flag and is not an error, but one that is
    // present and fails to load stops everything.
    bNoTransform = GetFileAttributesW((directory + L"Tonewerk.dll").c_str()) == INVALID_FILE_ATTRIBUTES;
    if (!bNoTransform && !LoadFromDirectory(directory, L"Tonewerk.dll", error))
        return nullptr;
    const HMODULE hSonabar = LoadFromDirectory(directory, L"Sonabar.dll", error);
    if (!hSonabar)
        return nullptr;
    const PFN_GetFFTSp pfnGetFFTSp = FindGetFFTSp(hSonabar);
    if (!pfnGetFFTSp)
        error = "Sonabar.dll exports no GetFFTSp";
    // The library is not freed here, because the returned pointer is valid only while it stays
    // loaded.
    return pfnGetFFTSp;
}
