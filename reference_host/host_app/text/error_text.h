// Windows' own words for what went wrong, for the host's messages.
#ifndef REFERENCE_HOST_HOST_APP_TEXT_ERROR_TEXT_H
#define REFERENCE_HOST_HOST_APP_TEXT_ERROR_TEXT_H

#include <string>

// The system's text for the last error, without its full stop; a file it
// names as %1 is "the file".
std::string LastErrorText();

#endif
