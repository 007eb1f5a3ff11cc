/*
 * Turns the calling thread's last Windows error into a short phrase that can end a host message.
 * The system's wide text is converted through Utf8, stripped of its ending and cleared of its
 * placeholder.
 */
#include "reference_host/host_app/text/error_text.h"

#include "reference_host/host_app/text/text_encoding.h"

#include <windows.h>

std::string LastErrorText()
{
    // Read before any other call, since FormatMessageW and the conversion may overwrite the
    // thread's last error.
    const DWORD nError = GetLastError();
    wchar_t* pszText = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   nError, 0, reinterpret_cast<wchar_t*>(&pszText), 0, nullptr);
    // A failed lookup leaves the pointer null and the text empty, so the number is reported at the
    // end instead.
    std::string text = pszText ? Utf8(pszText) : "";
    LocalFree(pszText);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.' || text.back() == ' '))
        text.pop_back();
    // Inserts are ignored: the message names its file in the host's words.
    for (size_t nAt; (nAt = text.find("%1")) != std::string::npos;)
        text.replace(nAt, 2, "the file");
    return text.empty() ? "Windows error " + std::to_string(nError) : text;
}
