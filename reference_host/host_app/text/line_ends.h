// Text as a Windows user reads it in a file or a pipe: cmd's type, Notepad
// and a spreadsheet take CRLF line ends.
#ifndef REFERENCE_HOST_HOST_APP_TEXT_LINE_ENDS_H
#define REFERENCE_HOST_HOST_APP_TEXT_LINE_ENDS_H

#include <string>

// text with each LF that ends a line as CRLF; a CRLF stays as it is.
std::string WindowsLineEnds(const std::string& text);

#endif
