/*
 * Formats one line into a fixed buffer and hands it to standard output in a single WriteFile when
 * the object is destroyed. All pieces pass through Put, which alone guards the end of the buffer,
 * and the formatters return the object so that calls chain.
 */
#include "sonabar/tests/msvc_abi/transcript.h"

#include <windows.h>

Line::~Line()
{
    Put('\n');
    DWORD nWritten;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), m_text, m_nLength, &nWritten, nullptr);
}

void Line::Put(char c)
{
    // The last place is the line feed's.
    if (m_nLength < sizeof(m_text) - 1 || c == '\n')
        m_text[m_nLength++] = c;
}

Line& Line::Text(const char* pszText)
{
    while (*pszText)
        Put(*pszText++);
    return *this;
}

Line& Line::Int(int32_t nValue)
{
    // Through the unsigned magnitude, which holds that of INT32_MIN.
    uint32_t nMagnitude = static_cast<uint32_t>(nValue);
    if (nValue < 0) {
        Put('-');
        nMagnitude = 0u - nMagnitude;
    }
    char digits[10];
    int nDigits = 0;
    // Digits come out lowest first, so they are stored and put in reverse. Testing at the end
    // gives 0 its one digit.
    do {
        digits[nDigits++] = static_cast<char>('0' + nMagnitude % 10);
        nMagnitude /= 10;
    } while (nMagnitude);
    while (nDigits)
        Put(digits[--nDigits]);
    return *this;
}

Line& Line::Fixed(double dValue)
{
    if (dValue < 0) {
        Put('-');
        dValue = -dValue;
    }
    // Also NaN.
    if (!(dValue < 2147483647.0))
        return Text("(beyond 32 bits)");
    int32_t nWhole = static_cast<int32_t>(dValue);
    int32_t nThousandths = static_cast<int32_t>((dValue - nWhole) * 1000 + 0.5);
    // Rounding can fill a whole unit: 1.9996 gives 1 and 1000 thousandths, put as 2.000. The bound
    // above leaves room for the increment.
    if (nThousandths == 1000) {
        ++nWhole;
        nThousandths = 0;
    }
    Int(nWhole);
    Put('.');
    Put(static_cast<char>('0' + nThousandths / 100));
    Put(static_cast<char>('0' + nThousandths / 10 % 10));
    Put(static_cast<char>('0' + nThousandths % 10));
    return *this;
}

Line& Line::Hex(uint8_t nByte)
{
    const char kDigits[] = "0123456789ABCDEF";
    Put(kDigits[nByte >> 4]);
    Put(kDigits[nByte & 15]);
    return *this;
}
