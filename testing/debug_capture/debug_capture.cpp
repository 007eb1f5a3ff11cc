#include "testing/debug_capture/debug_capture.h"

namespace {

// Grace for a terminated debuggee to report its exit before we stop waiting.
const DWORD kExitGraceMs = 5000;
// How long one wait for an event lasts, so the deadline is looked at.
const DWORD kPollMs = 100;

// nDebugStringLength counts the terminating NUL. The bytes are kept as read,
// so a string sent without its NUL shows as one.
DebugString ReadDebugString(HANDLE hProcess, const OUTPUT_DEBUG_STRING_INFO& info)
{
    const size_t cbUnit = info.fUnicode ? sizeof(WCHAR) : 1;
    std::string bytes(info.nDebugStringLength * cbUnit, '\0');
    SIZE_T cbRead = 0;
    ReadProcessMemory(hProcess, info.lpDebugStringData, &bytes[0], bytes.size(), &cbRead);
    bytes.resize(cbRead);
    const std::string terminator(cbUnit, '\0');
    if (bytes.size() >= cbUnit && bytes.compare(bytes.size() - cbUnit, cbUnit, terminator) == 0)
        bytes.resize(bytes.size() - cbUnit);
    return DebugString{info.fUnicode != 0, bytes};
}

}

DebugCapture CaptureDebugOutput(const std::string& commandLine, DWORD dwTimeoutMs)
{
    DebugCapture capture{{}, 0, false, false};
    std::string mutableCommandLine = commandLine;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &mutableCommandLine[0], nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS, nullptr,
                        nullptr, &startup, &process)) {
        capture.bNotStarted = true;
        return capture;
    }

    const DWORD dwStart = GetTickCount();
    bool bInitialBreakpointSeen = false;
    bool bExited = false;
    while (!bExited) {
        DEBUG_EVENT event;
        if (!WaitForDebugEvent(&event, kPollMs)) {
            const DWORD dwElapsed = GetTickCount() - dwStart;
            if (!capture.bTimedOut && dwElapsed > dwTimeoutMs) {
                TerminateProcess(process.hProcess, kTimedOutExitCode);
                capture.bTimedOut = true;
            }
            if (dwElapsed > dwTimeoutMs + kExitGraceMs) {
                capture.dwExitCode = kTimedOutExitCode;
                DebugActiveProcessStop(process.dwProcessId);
                break;
            }
            continue;
        }
        DWORD dwContinue = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
            if (event.u.CreateProcessInfo.hFile)
                CloseHandle(event.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            if (event.u.LoadDll.hFile)
                CloseHandle(event.u.LoadDll.hFile);
            break;
        case OUTPUT_DEBUG_STRING_EVENT:
            capture.strings.push_back(ReadDebugString(process.hProcess, event.u.DebugString));
            break;
        case EXCEPTION_DEBUG_EVENT:
            // The loader's breakpoint announces the debuggee; every other
            // exception is the debuggee's own to handle.
            if (!bInitialBreakpointSeen && event.u.Exception.ExceptionRecord.ExceptionCode == EXCEPTION_BREAKPOINT)
                bInitialBreakpointSeen = true;
            else
                dwContinue = DBG_EXCEPTION_NOT_HANDLED;
            break;
        case EXIT_PROCESS_DEBUG_EVENT:
            capture.dwExitCode = event.u.ExitProcess.dwExitCode;
            bExited = true;
            break;
        }
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, dwContinue);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return capture;
}
