#include "reference_host/host_app/plugin/spectrum_modules.h"

#include "reference_host/host_app/text/error_text.h"
#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/file_system/file_reading.h"
#include "reference_host/file_system/full_path.h"
#include "reference_host/module_loading/module_file.h"
#include "reference_host/module_loading/module_header.h"
#include "reference_host/module_loading/module_loading.h"

namespace {

bool FileMissing(const std::wstring& path)
{
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD nError = GetLastError();
    return nError == ERROR_FILE_NOT_FOUND || nError == ERROR_PATH_NOT_FOUND;
}

bool IsDirectory(const std::wstring& path)
{
    const DWORD nAttributes = GetFileAttributesW(path.c_str());
    // The failure value has all its bits set, the directory bit among them, so it must be ruled
    // out before the bit is tested.
    return nAttributes != INVALID_FILE_ATTRIBUTES && (nAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Why the file at path cannot be the library, before any module is loaded:
// missing, a directory, or a header of another kind; empty when none is seen.
std::string LibraryProblem(const std::wstring& path)
{
    // As of a missing sound file.
    if (FileMissing(path))
        return "No such file or directory";
    if (IsDirectory(path))
        return "a directory, not a DLL";
    const std::vector<uint8_t> head = FileHead(path, kModuleHeadBytes);
    return ModuleHeaderProblem(head.data(), head.size());
}

HMODULE LoadModule(const std::wstring& path, std::string& error)
{
    const HMODULE hModule = LoadLibraryW(path.c_str());
    if (!hModule)
        error = Utf8(path) + ": cannot load: " + LastErrorText();
    return hModule;
}

PluginFacts FactsOf(const std::wstring& path, const HeldFile& held)
{
    PluginFacts facts;
    facts.path = Utf8(path);
    facts.version = Utf8(ModuleVersion(path));
    if (!held.Sha256(facts.sha256))
        facts.readError = LastErrorText();
    return facts;
}

}

std::wstring LibraryPath(const std::string& libraryPath)
{
    return libraryPath.empty() ? ProgramDirectory() + L"Sonabar.dll" : FullPath(Utf16(libraryPath));
}

PluginFacts ExamineLibrary(const std::wstring& path)
{
    PluginFacts facts;
    facts.problem = LibraryProblem(path);
    if (facts.problem.empty())
        return FactsOf(path, HeldFile(path));
    facts.path = Utf8(path);
    return facts;
}

bool SpectrumModules::Load(const std::string& libraryPath, std::string& error)
{
    const std::wstring library = LibraryPath(libraryPath);
    const std::string problem = LibraryProblem(library);
    if (!problem.empty()) {
        error = Utf8(library) + ": " + problem;
        return false;
    }
    const std::wstring tonewerk = ProgramDirectory() + L"Tonewerk.dll";
    m_bNoTransform = FileMissing(tonewerk);
    if (!m_bNoTransform && !(m_hTonewerk = LoadModule(tonewerk, error)))
        return false;
    {
        // Held from its hash until the loader has mapped it: the bytes
        // hashed are the bytes that play.
        const HeldFile held(library);
        m_library = FactsOf(library, held);
        m_hSonabar = LoadModule(library, error);
    }
    if (!m_hSonabar)
        return false;
    m_pfnGetFFTSp = FindGetFFTSp(m_hSonabar);
    if (!m_pfnGetFFTSp)
        error = Utf8(library) + ": a DLL without GetFFTSp";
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
