// How wide UTF-8 text stands on a terminal, for the live display and the
// messages alike.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_DISPLAY_WIDTH_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_DISPLAY_WIDTH_H

#include <string>

// The columns text takes on a terminal: one a character, two for the wide
// characters of East Asian scripts.
int DisplayWidth(const std::string& text);

// text cut to nWidth columns, ending in an ellipsis when cut.
std::string FitToWidth(const std::string& text, int nWidth);

#endif
