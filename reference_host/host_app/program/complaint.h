// How the host says what went wrong: on standard error, in lines of at
// most 79 columns, one where it fits.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_COMPLAINT_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_COMPLAINT_H

#include "reference_host/host_app/terminal/console.h"
#include "reference_host/host_app/terminal/message_lines.h"

#include <string>

// what, its lines apart, as the host writes it.
inline std::string ComplaintText(const std::string& what)
{
    return MessageLines("HostApp: ", what);
}

inline void Complain(const Console& console, const std::string& what)
{
    console.Err(ComplaintText(what));
}

#endif
