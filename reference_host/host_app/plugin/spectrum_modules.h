// Loads the transform module and the library from the program's own
// directory, in that order: the library looks the transform up among the
// modules already loaded.
#ifndef REFERENCE_HOST_HOST_APP_PLUGIN_SPECTRUM_MODULES_H
#define REFERENCE_HOST_HOST_APP_PLUGIN_SPECTRUM_MODULES_H

#include "sonabar/include/get_fft_sp.h"

#include <string>

// GetFFTSp, or null with error saying which module failed and why. With no
// Tonewerk.dll beside the program, bNoTransform is set and the library is
// loaded all the same, for it to say so itself.
PFN_GetFFTSp LoadSpectrumModules(std::string& error, bool& bNoTransform);

// "Sonabar.dll 1.2.3" from the file version of the Sonabar.dll beside the
// program, or a line saying it has none or is not there.
std::string SonabarVersionText();

#endif
