/*
 * Loads modules by path and resolves the export, reporting failure as nulls in the result; nothing
 * here frees a module.
 */
#include "testing/sonabar_loading/sonabar_loading.h"

LoadedSonabar LoadSonabar(const std::string& sonabarPath)
{
    const HMODULE hModule = LoadLibraryA(sonabarPath.c_str());
    // Through void*: FARPROC's own type says nothing about the export's.
    const FARPROC pfnExport = hModule ? GetProcAddress(hModule, "GetFFTSp") : nullptr;
    return {hModule, reinterpret_cast<PFN_GetFFTSp>(reinterpret_cast<void*>(pfnExport))};
}

LoadedSonabar LoadSonabarAfterTonewerk(const std::string& sonabarPath, const std::string& tonewerkPath)
{
    // The handle is not kept, so this module stays loaded even when the next load fails.
    if (!LoadLibraryA(tonewerkPath.c_str()))
        return {nullptr, nullptr};
    return LoadSonabar(sonabarPath);
}
