// Standard input as the sound file "-", as sox, ffmpeg and cat read it: a
// stream of bytes, never sought, its size unknown until it ends.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_STANDARD_INPUT_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_STANDARD_INPUT_H

#include <stdio.h>
#include <string>

// Standard input in binary mode.
FILE* BinaryStandardInput();

// Whether standard input is a console, which holds no sound file but what
// is typed.
bool StandardInputIsConsole();

// Which file is redirected to standard input, as ExamineFile's identity
// says; empty for a pipe.
std::string StandardInputIdentity();

#endif
