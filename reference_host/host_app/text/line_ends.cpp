#include "reference_host/host_app/text/line_ends.h"

std::string WindowsLineEnds(const std::string& text)
{
    std::string converted;
    converted.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            converted += '\r';
        converted += text[i];
    }
    return converted;
}
