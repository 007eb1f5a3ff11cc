// The files a run writes, the CSV of its levels and its picture: whether
// they may go where the options say, and putting them there.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RUN_OUTPUTS_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RUN_OUTPUTS_H

#include "reference_host/host_app/program/play_blocks.h"
#include "reference_host/host_app/program/run_context.h"
#include "reference_host/host_app/program/sound_input.h"

// Whether the outputs may be written where the options say: never over the
// sound file, a directory or a file of another kind (without --force).
bool OutputsAllowed(const RunContext& run, const Sound& sound);

// Opens both outputs and writes the CSV's header; false after saying why
// one cannot be written.
bool OpenOutputs(const RunContext& run, Outputs& outputs);

// Puts the CSV in place and writes the picture of what run.played holds;
// false after saying what could not be written.
bool WriteOutputs(const RunContext& run, Outputs& outputs);

#endif
