// The messages of a run that tell the user what to type: each names the
// program as they typed it (program_name.h).
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RUN_MESSAGES_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RUN_MESSAGES_H

#include <string>

// How to play soundFile, of a format the host does not read ("-" for
// standard input), through sox or ffmpeg into program's standard input.
std::string ConversionHint(const std::string& soundFile, const std::string& program);

// Why a console as standard input holds no sound, and what to pipe in.
std::string ConsoleInputText(const std::string& program);

#endif
