/*
 * Starts a program from the tail of the caller's arguments and waits for it; the process handle
 * passes to the caller, and ExitStatusOf closes it, so it can be waited for there only once.
 */
#include "reference_host/host_app/terminal/tests/console_child.h"

#include <stdio.h>

#include <string>

HANDLE StartInThisConsole(int argc, wchar_t** argv, int nFirst)
{
    std::wstring commandLine;
    for (int i = nFirst; i < argc; ++i)
        commandLine += (i > nFirst ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write to the command line, so it gets the string's own buffer.
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        fwprintf(stderr, L"cannot start %ls (error %lu)\n", argv[nFirst], GetLastError());
        return nullptr;
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

int ExitStatusOf(HANDLE hProcess)
{
    WaitForSingleObject(hProcess, INFINITE);
    DWORD nExit = 2;
    GetExitCodeProcess(hProcess, &nExit);
    CloseHandle(hProcess);
    return static_cast<int>(nExit);
}
