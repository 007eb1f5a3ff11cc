// The messages of a run that tell the user what to type, each naming the
// program as they typed it (program_name.h), and the lines that say which
// Sonabar.dll a run plays through.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RUN_MESSAGES_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RUN_MESSAGES_H

#include "reference_host/host_app/plugin/plugin_facts.h"

#include <string>

// How to play soundFile, of a format the host does not read ("-" for
// standard input), through sox or ffmpeg into program's standard input.
std::string ConversionHint(const std::string& soundFile, const std::string& program);

// Why a console as standard input holds no sound, and what to pipe in.
std::string ConsoleInputText(const std::string& program);

// This release's Sonabar.dll, as HostApp.exe knows it.
struct ReleaseSonabar {
    std::string version;
    std::string sha256;
};

// The lines on a Sonabar.dll, before a run and for --version: which file,
// its version and SHA-256, and whether it is this release's, with this
// release's version and SHA-256 when it is not.
std::string PluginSummary(const PluginFacts& plugin, const ReleaseSonabar& release);

#endif
