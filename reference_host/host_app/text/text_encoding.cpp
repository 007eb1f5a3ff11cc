/*
 * Converts between UTF-16, UTF-8 and other code pages by asking Windows for the length first and
 * converting into a string of that size. Each call passes an explicit length, so no terminator is
 * counted and embedded nulls survive.
 */
#include "reference_host/host_app/text/text_encoding.h"

#include <windows.h>

std::string Utf8(const std::wstring& text)
{
    const int nLength =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    // Empty input gives length 0 and so an empty string.
    std::string result(nLength, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &result[0], nLength, nullptr, nullptr);
    return result;
}

namespace {

std::wstring Widen(const std::string& text, unsigned nCodePage)
{
    const int nLength = MultiByteToWideChar(nCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(nLength, L'\0');
    MultiByteToWideChar(nCodePage, 0, text.data(), static_cast<int>(text.size()), &result[0], nLength);
    return result;
}

}

std::wstring Utf16(const std::string& text)
{
    return Widen(text, CP_UTF8);
}

std::string Utf8FromCodePage(const std::string& text, unsigned nCodePage)
{
    // Goes through UTF-16: byte 0xE4 in code page 1252 becomes U+00E4, then the bytes C3 A4.
    return Utf8(Widen(text, nCodePage));
}
