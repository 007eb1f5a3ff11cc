// A few checks for the Win32 test programs. GoogleTest does not build with
// the win32-threads mingw runtime (it needs std::mutex), so these programs
// bring their own: named cases, failures printed with both values, and an
// exit status that says whether any check failed.
#ifndef SONABAR_TESTS_CHECK_H
#define SONABAR_TESTS_CHECK_H

#include <sstream>
#include <string>
#include <vector>

namespace check {

// Registers a case at static initialisation; they run in file order.
struct Case {
    Case(const char* pszName, void (*pfnRun)());
};

// The nIndex-th command-line argument (a path CMake passes); the run stops
// with a message when it is missing.
const std::string& Argument(size_t nIndex);

// Counts and prints a failure; returns bPassed so a case can stop early.
bool Report(bool bPassed, const char* pszText, const std::string& detail, const char* pszFile, int nLine);

template <typename T> void Print(std::ostream& stream, const T& value) { stream << value; }
inline void Print(std::ostream& stream, const std::string& value)
{
    stream << '"';
    for (unsigned char c : value) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            stream << c;
        else
            stream << "\\x" << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
    }
    stream << '"';
}
template <typename T> void Print(std::ostream& stream, const std::vector<T>& values)
{
    stream << '{';
    for (size_t i = 0; i < values.size(); ++i) {
        stream << (i ? ", " : "");
        Print(stream, values[i]);
    }
    stream << '}';
}

template <typename A, typename B>
bool Equal(const A& actual, const B& expected, const char* pszText, const char* pszFile, int nLine)
{
    if (actual == expected)
        return true;
    std::ostringstream detail;
    detail << "\n  actual:   ";
    Print(detail, actual);
    detail << "\n  expected: ";
    Print(detail, expected);
    return Report(false, pszText, detail.str(), pszFile, nLine);
}

}

#define CHECK_CASE(name)                                  \
    static void name();                                   \
    static const check::Case name##_case(#name, name);    \
    static void name()

#define CHECK(condition) check::Report(static_cast<bool>(condition), #condition, "", __FILE__, __LINE__)
#define CHECK_EQ(actual, expected) \
    check::Equal((actual), (expected), #actual " == " #expected, __FILE__, __LINE__)

#endif
