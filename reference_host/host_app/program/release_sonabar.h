// This release's Sonabar.dll as HostApp.exe knows it: the release's
// version, and the SHA-256 of the Sonabar.dll that the build linked, both
// of which the build writes into a source of HostApp.exe
// (release_sonabar_sha256.cmake). Whatever lies beside the program, only
// a file of these bytes is this release's.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RELEASE_SONABAR_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RELEASE_SONABAR_H

#include "reference_host/host_app/program/run_messages.h"

// The version label of the sources HostApp.exe and this Sonabar.dll were
// built from, which is HostApp.exe's own version too.
extern const char kReleaseSonabarVersion[];
extern const char kReleaseSonabarSha256[];

inline ReleaseSonabar ThisReleaseSonabar()
{
    return {kReleaseSonabarVersion, kReleaseSonabarSha256};
}

#endif
