/*
 * Resolves, checks and loads the two DLLs of a run, and words the library's version. Load takes
 * the path from LibraryPath, has LibraryProblem look at the file, then loads the transform, then
 * the library, and last looks up GetFFTSp in it. SonabarVersionText goes through the same
 * LibraryPath, so it speaks of the file that Load would take.
 */
#include "reference_host/host_app/plugin/spectrum_modules.h"

#include "reference_host/host_app/text/error_text.h"
#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/module_loading/module_file.h"
#include "reference_host/module_loading/module_header.h"
#include "reference_host/module_loading/module_loading.h"

namespace {

bool FileExists(const std::wstring& path)
{
    // True for a directory as well, which is why LibraryProblem asks IsDirectory first.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsDirectory(const std::wstring& path)
{
    const DWORD nAttributes = GetFileAttributesW(path.c_str());
    // The failure value has all its bits set, the directory bit among them, so it must be ruled
    // out before the bit is tested.
    return nAttributes != INVALID_FILE_ATTRIBUTES && (nAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Why the file at path cannot be the library, before any module is loaded:
// a directory, or a header of another kind; empty when none is seen.
std::string LibraryProblem(const std::wstring& path)
{
    if (IsDirectory(path))
        return "a directory, not a DLL";
    // A missing file is left to LoadModule, whose message carries the system's error and the
    // advice on where to put it.
    if (!FileExists(path))
        return "";
    const std::vector<uint8_t> head = FileHead(path, kModuleHeadBytes);
    return ModuleHeaderProblem(head.data(), head.size());
}

// A file that is there says what is wrong with it; a missing one beside
// the program needs putting there.
HMODULE LoadModule(const std::wstring& path, const wchar_t* pszBesideName, std::string& error)
{
    const HMODULE hModule = LoadLibraryW(path.c_str());
    if (hModule)
        return hModule;
    error = "cannot load " + Utf8(path) + ": " + LastErrorText();
    if (pszBesideName && !FileExists(path))
        error += "; put " + Utf8(pszBesideName) + " beside HostApp.exe";
    return nullptr;
}

}

std::wstring LibraryPath(const std::string& libraryPath)
{
    return libraryPath.empty() ? ProgramDirectory() + L"Sonabar.dll" : FullPath(Utf16(libraryPath));
}

bool SpectrumModules::Load(const std::string& libraryPath, std::string& error)
{
    const std::wstring library = LibraryPath(libraryPath);
    const std::string problem = LibraryProblem(library);
    if (!problem.empty()) {
        error = "cannot load " + Utf8(library) + ": " + problem;
        return false;
    }
    const std::wstring tonewerk = ProgramDirectory() + L"Tonewerk.dll";
    m_bNoTransform = !FileExists(tonewerk);
    // The load is skipped when the file is missing, but one that is there and fails to load ends
    // Load.
    if (!m_bNoTransform && !(m_hTonewerk = LoadModule(tonewerk, L"Tonewerk.dll", error)))
        return false;
    // A null name for a library given by path keeps the advice to put it beside the program out of
    // the error.
    m_hSonabar = LoadModule(library, libraryPath.empty() ? L"Sonabar.dll" : nullptr, error);
    if (!m_hSonabar)
        return false;
    m_pfnGetFFTSp = FindGetFFTSp(m_hSonabar);
    if (!m_pfnGetFFTSp)
        error = Utf8(library) + " exports no GetFFTSp: it is no Sonabar.dll";
    return m_pfnGetFFTSp != nullptr;
}

SpectrumModules::~SpectrumModules()
{
    // A Load that failed part way leaves the later handle null, and the earlier one is still freed
    // here.
    if (m_hSonabar)
        FreeLibrary(m_hSonabar);
    if (m_hTonewerk)
        FreeLibrary(m_hTonewerk);
}

std::string SonabarVersionText(const std::string& libraryPath)
{
    const std::wstring library = LibraryPath(libraryPath);
    const std::string name = libraryPath.empty() ? "Sonabar.dll" : Utf8(library);
    if (!FileExists(library))
        return name + (libraryPath.empty() ? ": not found beside HostApp.exe" : ": no such file");
    const std::string version = FileVersion(library);
    return name + (version.empty() ? ": no version information" : " " + version);
}
