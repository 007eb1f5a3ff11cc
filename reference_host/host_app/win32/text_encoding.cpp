/*
 * Converts between UTF-16 and UTF-8 with two Windows calls each way, one for the length and one
 * for the text.
 */
#include "text_encoding.h"

#include <windows.h>

std::string Utf8(const std::wstring& text)
{
    const int nLength = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                            nullptr, nullptr);
    // The explicit input length means no terminator is counted: a lone U+00E9 needs 2 bytes. Empty
    // text gives 0.
    std::string result(nLength, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &result[0], nLength, nullptr,
                        nullptr);
    return result;
}

std::wstring Utf16(const std::string& text)
{
    const int nLength = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(nLength, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &result[0], nLength);
    return result;
}
