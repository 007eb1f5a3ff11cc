// A run of the host: the sound opened, the modules loaded, every block
// played through GetFFTSp, the outputs written, and the exit status.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RUN_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RUN_H

#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/terminal/console.h"

// One of the exit statuses of exit_status.h.
int Run(const Options& options, const Console& console);

#endif
