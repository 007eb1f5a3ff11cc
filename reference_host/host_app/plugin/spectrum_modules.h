// The modules a run plays through, as a host loads them: Tonewerk.dll
// from the program's own directory first, for the library looks it up
// among the modules already loaded, then the library, the Sonabar.dll
// beside the program or the one --dll names; and unloaded the other way
// round, the library first, so that it never outlives the transform.
#ifndef REFERENCE_HOST_HOST_APP_PLUGIN_SPECTRUM_MODULES_H
#define REFERENCE_HOST_HOST_APP_PLUGIN_SPECTRUM_MODULES_H

#include "reference_host/host_app/plugin/plugin_facts.h"
#include "sonabar/include/get_fft_sp.h"

#include <windows.h>

#include <string>

// The library a run plays through: libraryPath as --dll gives it, empty
// for the Sonabar.dll beside the program; made absolute, as it is loaded.
std::wstring LibraryPath(const std::string& libraryPath);

// The library at path as it is now: why it cannot be one, or its version
// and its SHA-256.
PluginFacts ExamineLibrary(const std::wstring& path);

class SpectrumModules {
public:
    SpectrumModules() = default;
    SpectrumModules(const SpectrumModules&) = delete;
    SpectrumModules& operator=(const SpectrumModules&) = delete;
    ~SpectrumModules();

    // Loads both; false with error saying in one line which file failed
    // and why. With no Tonewerk.dll beside the program the library is
    // loaded all the same, for it to say so itself.
    bool Load(const std::string& libraryPath, std::string& error);

    PFN_GetFFTSp GetFFTSp() const { return m_pfnGetFFTSp; }
    bool NoTransform() const { return m_bNoTransform; }
    // The library loaded, its SHA-256 that of the very bytes loaded.
    const PluginFacts& Library() const { return m_library; }

private:
    HMODULE m_hTonewerk = nullptr;
    HMODULE m_hSonabar = nullptr;
    PFN_GetFFTSp m_pfnGetFFTSp = nullptr;
    bool m_bNoTransform = false;
    PluginFacts m_library;
};

#endif
