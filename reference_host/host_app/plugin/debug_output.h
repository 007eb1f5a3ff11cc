// The debugger output of the modules in the process, shown on standard
// error as it arrives. Without a debugger, OutputDebugStringA raises a
// debug-print exception that a vectored handler sees first; its text is
// in the system's ANSI code page of the plug-ins, Shift-JIS.
#ifndef REFERENCE_HOST_HOST_APP_PLUGIN_DEBUG_OUTPUT_H
#define REFERENCE_HOST_HOST_APP_PLUGIN_DEBUG_OUTPUT_H

#include "reference_host/host_app/terminal/console.h"

// console must outlive the process's last debug string.
void ShowDebugOutput(const Console& console);

// How many debug strings have been shown.
long DebugStringsShown();

#endif
