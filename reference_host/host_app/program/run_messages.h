// The messages of a run that tell the user what to type, each naming the
// program as they typed it (program_name.h), and the lines that say which
// Sonabar.dll a run plays through.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RUN_MESSAGES_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RUN_MESSAGES_H

#include <string>

// How to play soundFile, of a format the host does not read ("-" for
// standard input), through sox or ffmpeg into program's standard input.
std::string ConversionHint(const std::string& soundFile, const std::string& program);

// Why a console as standard input holds no sound, and what to pipe in.
std::string ConsoleInputText(const std::string& program);

// A Sonabar.dll as the summary names it.
struct PluginFacts {
    std::string path;
    std::string version; // empty when the file carries none
    std::string sha256; // empty when the file cannot be read
};

// The summary's lines on the library --dll names: which file, its version
// and SHA-256, and whether it is this release's Sonabar.dll, the same bytes
// as release, the one beside the program (whose hash is empty when there
// is none).
std::string PluginSummary(const PluginFacts& plugin, const PluginFacts& release);

#endif
