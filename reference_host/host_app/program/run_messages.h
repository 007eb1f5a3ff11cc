// The messages of a run on its sound, for complaint.h to lay out: those
// that tell the user what to type name the program as they typed it
// (program_name.h). And the lines that say which Sonabar.dll a run plays
// through.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RUN_MESSAGES_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RUN_MESSAGES_H

#include "reference_host/host_app/plugin/plugin_facts.h"

#include <stdint.h>
#include <string>

// The sound file as messages name it: "-" is standard input.
std::string SoundName(const std::string& soundFile);

// How to play soundFile, of a format the host does not read ("-" for
// standard input), through sox or ffmpeg into program's standard input:
// the commands on lines of their own.
std::string ConversionHint(const std::string& soundFile, const std::string& program);

// Why a console as standard input holds no sound, and what to pipe in.
std::string ConsoleInputText(const std::string& program);

// Why the sound cannot be played, as the reader says it, with how to play
// one of another format.
std::string SoundErrorText(const std::string& soundFile, const std::string& error, bool bOtherFormat,
                           const std::string& program);

// A sound file that is a directory.
std::string IsADirectoryText(const std::string& path);

// A sound file that cannot be opened, reason being the C library's words.
std::string CannotOpenText(const std::string& path, const std::string& reason);

// A run without the transform module.
std::string NoTransformText();

// An output as messages name it: "-" is standard output.
std::string OutputName(const std::string& path);

// An output, named as OutputName names it, that cannot be written, reason
// being Windows' words.
std::string CannotWriteText(const std::string& name, const std::string& reason);

// A data chunk that claims frames where the input ends.
std::string NoSamplesText(const std::string& soundFile);

// A data chunk that claims more frames than the input held.
std::string TruncatedText(const std::string& soundFile, uint64_t nClaimedFrames, uint64_t nFramesRead);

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
