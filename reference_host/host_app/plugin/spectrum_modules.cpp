#include "reference_host/host_app/plugin/spectrum_modules.h"

#include "reference_host/host_app/text/error_text.h"
#include "reference_host/module_loading/module_loading.h"
#include "reference_host/host_app/text/text_encoding.h"

#include <windows.h>

#include <vector>

namespace {

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

HMODULE LoadFromDirectory(const std::wstring& directory, const wchar_t* pszName, std::string& error)
{
    const std::wstring path = directory + pszName;
    const HMODULE hModule = LoadLibraryW(path.c_str());
    if (hModule)
        return hModule;
    error = "cannot load " + Utf8(path) + ": " + LastErrorText();
    // A file that is there says what is wrong with it; a missing one needs putting there.
    if (!FileExists(path))
        error += "; put " + Utf8(pszName) + " beside HostApp.exe";
    return nullptr;
}

}

PFN_GetFFTSp LoadSpectrumModules(std::string& error, bool& bNoTransform)
{
    const std::wstring directory = ProgramDirectory();
    bNoTransform = !FileExists(directory + L"Tonewerk.dll");
    if (!bNoTransform && !LoadFromDirectory(directory, L"Tonewerk.dll", error))
        return nullptr;
    const HMODULE hSonabar = LoadFromDirectory(directory, L"Sonabar.dll", error);
    if (!hSonabar)
        return nullptr;
    const PFN_GetFFTSp pfnGetFFTSp = FindGetFFTSp(hSonabar);
    if (!pfnGetFFTSp)
        error = "Sonabar.dll exports no GetFFTSp";
    return pfnGetFFTSp;
}

std::string SonabarVersionText()
{
    const std::wstring path = ProgramDirectory() + L"Sonabar.dll";
    if (!FileExists(path))
        return "Sonabar.dll: not found beside HostApp.exe";
    DWORD nHandle = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(path.c_str(), &nHandle));
    VS_FIXEDFILEINFO* pFixed = nullptr;
    UINT cbFixed = 0;
    if (info.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()) ||
        !VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&pFixed), &cbFixed) || cbFixed < sizeof *pFixed)
        return "Sonabar.dll: no version information";
    std::string version = std::to_string(HIWORD(pFixed->dwFileVersionMS)) + "." +
                          std::to_string(LOWORD(pFixed->dwFileVersionMS)) + "." +
                          std::to_string(HIWORD(pFixed->dwFileVersionLS));
    if (LOWORD(pFixed->dwFileVersionLS) != 0)
        version += "." + std::to_string(LOWORD(pFixed->dwFileVersionLS));
    return "Sonabar.dll " + version;
}
