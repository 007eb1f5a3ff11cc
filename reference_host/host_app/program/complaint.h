// How the host says what went wrong: one line on standard error.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_COMPLAINT_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_COMPLAINT_H

#include "reference_host/host_app/terminal/console.h"

#include <string>

inline void Complain(const Console& console, const std::string& what)
{
    console.Err("HostApp: " + what + "\n");
}

#endif
