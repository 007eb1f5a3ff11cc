// Windows speaks UTF-16; the host program's text is UTF-8.
#ifndef REFERENCE_HOST_HOST_APP_TEXT_TEXT_ENCODING_H
#define REFERENCE_HOST_HOST_APP_TEXT_TEXT_ENCODING_H

#include <string>

std::string Utf8(const std::wstring& text);
std::wstring Utf16(const std::string& text);
// Text in a Windows code page as UTF-8.
std::string Utf8FromCodePage(const std::string& text, unsigned nCodePage);

#endif
