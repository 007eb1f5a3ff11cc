#include "reference_host/host_app/terminal/display_width.h"

#include <stdint.h>

namespace {

const char kEllipsis[] = "\xE2\x80\xA6";

// The code point of the UTF-8 sequence at text[i], and its length.
uint32_t CodePoint(const std::string& text, size_t i, size_t& nLength)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    nLength = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + nLength > text.size())
        nLength = 1;
    uint32_t nCode = nLength == 1 ? c : c & (0x7F >> nLength);
    for (size_t k = 1; k < nLength; ++k)
        nCode = nCode << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return nCode;
}

int CodePointWidth(uint32_t nCode)
{
    const bool bWide = (nCode >= 0x1100 && nCode <= 0x115F) || (nCode >= 0x2E80 && nCode <= 0xA4CF) ||
                       (nCode >= 0xAC00 && nCode <= 0xD7A3) || (nCode >= 0xF900 && nCode <= 0xFAFF) ||
                       (nCode >= 0xFE30 && nCode <= 0xFE4F) || (nCode >= 0xFF00 && nCode <= 0xFF60) ||
                       (nCode >= 0xFFE0 && nCode <= 0xFFE6) || (nCode >= 0x1F300 && nCode <= 0x1FAFF) ||
                       (nCode >= 0x20000 && nCode <= 0x3FFFD);
    return bWide ? 2 : 1;
}

}

int DisplayWidth(const std::string& text)
{
    int nWidth = 0;
    for (size_t i = 0, nLength; i < text.size(); i += nLength)
        nWidth += CodePointWidth(CodePoint(text, i, nLength));
    return nWidth;
}

std::string FitToWidth(const std::string& text, int nWidth)
{
    if (DisplayWidth(text) <= nWidth)
        return text;
    std::string cut;
    int nCutWidth = 0;
    for (size_t i = 0, nLength; i < text.size(); i += nLength) {
        const int nCodeWidth = CodePointWidth(CodePoint(text, i, nLength));
        if (nCutWidth + nCodeWidth > nWidth - 1)
            break;
        cut += text.substr(i, nLength);
        nCutWidth += nCodeWidth;
    }
    return nWidth > 0 ? cut + kEllipsis : "";
}
