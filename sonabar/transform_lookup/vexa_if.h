// GetVexaIF obtains the host's transform interface, IHostFFT, from the
// factory of a module the host has loaded.
#ifndef SONABAR_TRANSFORM_LOOKUP_VEXA_IF_H
#define SONABAR_TRANSFORM_LOOKUP_VEXA_IF_H

#include "sonabar/include/host_interfaces.h"

// Finds the loaded module pszModule, calls its factory pszFactory with pIID
// and returns what the factory returned. Each failure sends one line to the
// debugger output and yields null.
IHostFFT* GetVexaIF(const char* pszModule, const char* pszFactory, const HostIID* pIID);

#endif
