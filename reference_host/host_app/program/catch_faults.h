// A fault that no handler takes, in the plug-in, the transform module or
// the host itself (an access violation, say), ends the process with one
// line on standard error that names the exception and where it happened,
// and status 7, instead of the system's crash report. The console and the
// outputs are put right first (faults/fault_undo.h).
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_CATCH_FAULTS_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_CATCH_FAULTS_H

#include "reference_host/host_app/terminal/console.h"

// console must outlive the process's last fault. A handler of a module's
// own (structured exception handling) still takes its faults first.
void CatchFaults(const Console& console);

#endif
