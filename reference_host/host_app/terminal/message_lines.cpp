#include "reference_host/host_app/terminal/message_lines.h"

#include "reference_host/host_app/terminal/display_text.h"

namespace {

const char kIndent[] = "  ";

// Where to break line, which begins after lead: the length of the part
// that stays, or npos when no break fits.
size_t BreakAt(const std::string& lead, const std::string& line)
{
    const auto fits = [&](size_t nLength) { return DisplayWidth(lead + line.substr(0, nLength)) <= kMostColumns; };
    for (size_t nAt = line.rfind(": "); nAt != std::string::npos && nAt > 0; nAt = line.rfind(": ", nAt - 1))
        if (fits(nAt + 1))
            return nAt + 1;
    for (size_t nAt = line.rfind(' '); nAt != std::string::npos && nAt > 0; nAt = line.rfind(' ', nAt - 1))
        if (fits(nAt))
            return nAt;
    // A first word too wide for any line gets one to itself.
    const size_t nBlank = line.find(' ');
    return nBlank != 0 ? nBlank : std::string::npos;
}

}

std::string MessageLines(const std::string& prefix, const std::string& text)
{
    std::string laidOut;
    std::string lead = prefix;
    for (size_t nStart = 0; nStart < text.size();) {
        const size_t nEnd = text.find('\n', nStart);
        std::string line = text.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
        nStart = nEnd == std::string::npos ? text.size() : nEnd + 1;
        // Only the first line is broken: the others are lines of their own,
        // such as a command to paste, which must stay whole.
        const bool bFirst = laidOut.empty();
        for (size_t nBreak; bFirst && DisplayWidth(lead + line) > kMostColumns &&
                            (nBreak = BreakAt(lead, line)) != std::string::npos;) {
            laidOut += lead + line.substr(0, nBreak) + "\n";
            // The blank at the break goes.
            line = line.substr(nBreak + 1);
            lead = kIndent;
        }
        laidOut += lead + line + "\n";
        lead = kIndent;
    }
    return laidOut;
}
