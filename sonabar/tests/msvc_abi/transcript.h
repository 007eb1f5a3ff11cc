// One line of the test's transcript on standard output. The host and the
// transform module both write to it, so the lines come in the order of the
// calls between the host, Sonabar.dll and the module.
#ifndef SONABAR_TESTS_MSVC_ABI_TRANSCRIPT_H
#define SONABAR_TESTS_MSVC_ABI_TRANSCRIPT_H

#include <stdint.h>

// Built from pieces and written, with its line feed, when it goes out of
// scope: Line().Text("SetElement ").Int(nIndex);
class Line {
public:
    // Not value-initialized: that would clear the text with memset, which
    // only a C runtime has.
    Line() {}
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line();

    Line& Text(const char* pszText);
    Line& Int(int32_t nValue);
    // With three decimals, rounded; a value beyond 32 bits as a note.
    Line& Fixed(double dValue);
    // Two hexadecimal digits.
    Line& Hex(uint8_t nByte);

private:
    void Put(char c);

    // Long enough for every line of the test; the rest is cut.
    char m_text[400];
    uint32_t m_nLength = 0;
};

#endif
