// What a debugger attached to the host sees from Sonabar.dll: one line for
// each way the transform can be missing, sent once per loaded module, and
// nothing when the transform is there.
#include "sonabar/tests/test_arguments.h"
#include "testing/debug_capture/debug_capture.h"

#include <gtest/gtest.h>
#include <stdio.h>

namespace {

const std::string& DebuggeePath()
{
    return TestArgument(0);
}
const std::string& SonabarPath()
{
    return TestArgument(1);
}

// Generous for a few calls of a small block, short enough to end a hang.
const DWORD kDebuggeeTimeoutMs = 30000;

// The line of a missing module as a debugger receives it. Each of the three
// lines has its bytes checked where it is made
// (sonabar/transform_lookup/tests/vexa_if_test.cpp); here one shows that
// they reach a debugger as they are, and the others that each failure
// sends one line a load.
const char kNoModule[] = "\x81\xA1"
                         "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle\n";

struct DebugOutputCase {
    const char* pszName;
    // Index of the Tonewerk.dll argument, or -1 for none loaded.
    int nTonewerkArgument;
    const char* pszHostSees;
    bool bReload;
    size_t nLines;
    // Each line's bytes, or null where only the number of lines is checked.
    const char* pszLine;
};

const DebugOutputCase kCases[] = {
    {"no Tonewerk", -1, "silent", false, 1, kNoModule},
    {"Tonewerk without CreateInterface", 4, "silent", false, 1, nullptr},
    {"CreateInterface returning null", 5, "silent", false, 1, nullptr},
    {"Tonewerk, cdecl factory", 2, "levels", false, 0, nullptr},
    {"Tonewerk, stdcall factory", 3, "levels", false, 0, nullptr},
    {"no Tonewerk, Sonabar reloaded", -1, "silent", true, 2, kNoModule},
    {"CreateInterface returning null, Sonabar reloaded", 5, "silent", true, 2, nullptr},
    {"Tonewerk, Sonabar reloaded", 2, "levels", true, 0, nullptr},
};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::vector<std::string> AnsiLines(const DebugCapture& capture)
{
    std::vector<std::string> lines;
    for (const DebugString& string : capture.strings)
        lines.push_back((string.bUnicode ? "(UTF-16) " : "") + string.bytes);
    return lines;
}

TEST(SonabarDebugOutput, EachMissingTransformIsReportedOncePerLoadAndSuccessSilently)
{
    for (const DebugOutputCase& testCase : kCases) {
        printf("  %s\n", testCase.pszName);
        const std::string tonewerk =
            testCase.nTonewerkArgument < 0 ? "none" : Quoted(TestArgument(testCase.nTonewerkArgument));
        const std::string commandLine = Quoted(DebuggeePath()) + " " + Quoted(SonabarPath()) + " " + tonewerk + " " +
                                        testCase.pszHostSees + (testCase.bReload ? " reload" : "");
        const DebugCapture capture = CaptureDebugOutput(commandLine, kDebuggeeTimeoutMs);
        ASSERT_TRUE(!capture.bNotStarted);
        EXPECT_TRUE(!capture.bTimedOut);
        EXPECT_EQ(capture.dwExitCode, 0ul);
        const std::vector<std::string> lines = AnsiLines(capture);
        EXPECT_EQ(lines.size(), testCase.nLines);
        if (testCase.pszLine) {
            EXPECT_EQ(lines, std::vector<std::string>(testCase.nLines, testCase.pszLine));
        }
    }
}

}
