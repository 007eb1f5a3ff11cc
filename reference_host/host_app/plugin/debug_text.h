// The plug-ins' debugger output as the host shows it on standard error.
#ifndef REFERENCE_HOST_HOST_APP_PLUGIN_DEBUG_TEXT_H
#define REFERENCE_HOST_HOST_APP_PLUGIN_DEBUG_TEXT_H

#include <string>

// Each line of one debug string, in UTF-8, as a line of its own that says
// where it came from; a control character shows as '?', so that no string
// can move the terminal's cursor. Nothing for an empty string.
std::string DebugOutputLines(const std::string& text);

#endif
