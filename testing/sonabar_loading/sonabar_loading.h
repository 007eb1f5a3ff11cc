// The built Sonabar.dll in a test program, loaded as a host loads it.
#ifndef TESTING_SONABAR_LOADING_SONABAR_LOADING_H
#define TESTING_SONABAR_LOADING_SONABAR_LOADING_H

#include "sonabar/include/get_fft_sp.h"

#include <windows.h>

#include <string>

struct LoadedSonabar {
    HMODULE hModule;
    // Null when the module could not be loaded or has no such export.
    PFN_GetFFTSp pfnGetFFTSp;
};

LoadedSonabar LoadSonabar(const std::string& sonabarPath);

// The transform module first, as a host has it loaded before its first
// call; a null export when either module cannot be loaded.
LoadedSonabar LoadSonabarAfterTonewerk(const std::string& sonabarPath, const std::string& tonewerkPath);

#endif
