// Windows' own words for what went wrong, for the host's messages.
#ifndef HOST_APP_ERROR_TEXT_H
#define HOST_APP_ERROR_TEXT_H

#include <string>

// The system's text for the last error, without its full stop; a file it
// names as %1 is "the file".
std::string LastErrorText();

#endif
