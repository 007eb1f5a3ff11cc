// Standard input as the sound file "-", as sox, ffmpeg and cat read it: a
// stream of bytes, never sought, its size unknown until it ends.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_STANDARD_INPUT_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_STANDARD_INPUT_H

#include "reference_host/host_app/outputs/output_check.h"

#include <stdio.h>

// Standard input in binary mode.
FILE* BinaryStandardInput();

// Whether standard input is a console, which holds no sound file but what
// is typed.
bool StandardInputIsConsole();

// The file redirected to standard input, as file_facts.h examines it; none
// for a pipe.
FileFacts StandardInputFacts();

#endif
