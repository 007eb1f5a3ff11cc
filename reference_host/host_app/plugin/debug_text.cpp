/*
 * Splits a debug string at its newlines and labels each line with its source.
 */
#include "reference_host/host_app/plugin/debug_text.h"

std::string DebugOutputLines(const std::string& text)
{
    std::string lines;
    size_t nStart = 0;
    while (nStart < text.size()) {
        size_t nEnd = text.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = text.size();
        std::string line = text.substr(nStart, nEnd - nStart);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The unsigned cast lets UTF-8 bytes from 0x80 up pass; as negative chars they would
        // become '?'.
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                c = '?';
        lines += "HostApp: debugger output: " + line + "\n";
        // After a final newline this equals the size, so no empty line follows.
        nStart = nEnd + 1;
    }
    return lines;
}
