// The files a run writes, the CSV of its levels and its picture: whether
// they may go where the options say, and putting them there.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RUN_OUTPUTS_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RUN_OUTPUTS_H

#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/program/play_blocks.h"
#include "reference_host/host_app/program/sound_input.h"
#include "reference_host/host_app/terminal/console.h"
#include "reference_host/host_app/run_info/run_info.h"

// Whether the outputs may be written where the options say: never over the
// sound file, a directory or a file of another kind (without --force).
bool OutputsAllowed(const Options& options, const Console& console, const Sound& sound);

// Opens both outputs and writes the CSV's header; false after saying why
// one cannot be written.
bool OpenOutputs(const Options& options, const Console& console, const RunInfo& info, Outputs& outputs);

// Puts the CSV in place and writes the picture; false after saying what
// could not be written.
bool WriteOutputs(const Options& options, const Console& console, const RunInfo& info, const Played& played,
                  Outputs& outputs, bool bQuiet);

#endif
