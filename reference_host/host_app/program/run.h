// A run of the host: the sound opened, the outputs checked, the modules
// loaded, every block played through GetFFTSp, the outputs written, and
// the exit status.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RUN_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RUN_H

#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/terminal/console.h"

#include <string>

// One of the exit statuses of exit_status.h; program is the program as the
// user typed it, for the commands messages suggest.
int Run(const Options& options, const std::string& program, const Console& console);

#endif
