// Runs a program as a debuggee and keeps what it sends to the debugger, the
// way a developer's debugger sees a host process.
#ifndef TESTING_DEBUG_CAPTURE_DEBUG_CAPTURE_H
#define TESTING_DEBUG_CAPTURE_DEBUG_CAPTURE_H

#include <windows.h>

#include <string>
#include <vector>

// One OUTPUT_DEBUG_STRING_EVENT: the bytes before the terminating NUL, as
// they were in the debuggee (UTF-16LE when bUnicode).
struct DebugString {
    bool bUnicode;
    std::string bytes;
};

struct DebugCapture {
    std::vector<DebugString> strings;
    DWORD dwExitCode;
    // The debuggee overran its time and was terminated.
    bool bTimedOut;
    // CreateProcessA failed; nothing ran.
    bool bNotStarted;
};

// The exit code of a debuggee terminated for running too long.
const DWORD kTimedOutExitCode = 0xDEAD;

// Starts pszCommandLine under this process's debugger loop and returns when
// it has exited, terminating it once dwTimeoutMs has passed.
DebugCapture CaptureDebugOutput(const std::string& commandLine, DWORD dwTimeoutMs);

#endif
