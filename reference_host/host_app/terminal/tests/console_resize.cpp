// Resizes the console window while a program runs in it, as a user does:
// Wine's console keeps the size its terminal had when it started, so the
// terminal test sets the window the way Windows sets it after a resize.
//
//   console_resize COLUMNSxROWS SECONDS COLUMNSxROWS PROGRAM [ARGUMENT...]
//
// The window takes the first size, PROGRAM starts in the same console, and
// after SECONDS the window takes the second; the exit status is PROGRAM's.
#include "reference_host/host_app/terminal/tests/console_child.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

namespace {

bool SetWindowSize(HANDLE hConsole, const wchar_t* pszSize)
{
    int nColumns = 0, nRows = 0;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (swscanf(pszSize, L"%dx%d", &nColumns, &nRows) != 2 || !GetConsoleScreenBufferInfo(hConsole, &info))
        return false;
    // The buffer must hold the window.
    const COORD buffer = {static_cast<SHORT>(info.dwSize.X > nColumns ? info.dwSize.X : nColumns),
                          static_cast<SHORT>(info.dwSize.Y > nRows ? info.dwSize.Y : nRows)};
    const SMALL_RECT window = {0, 0, static_cast<SHORT>(nColumns - 1), static_cast<SHORT>(nRows - 1)};
    return SetConsoleScreenBufferSize(hConsole, buffer) && SetConsoleWindowInfo(hConsole, TRUE, &window);
}

}

int wmain(int argc, wchar_t** argv)
{
    if (argc < 5) {
        fwprintf(stderr, L"usage: console_resize COLUMNSxROWS SECONDS COLUMNSxROWS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const HANDLE hConsole = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (!SetWindowSize(hConsole, argv[1])) {
        fwprintf(stderr, L"console_resize: cannot set the window to %ls (error %lu)\n", argv[1], GetLastError());
        return 2;
    }
    const HANDLE hProcess = StartInThisConsole(argc, argv, 4);
    if (!hProcess)
        return 2;
    const DWORD nMilliseconds = static_cast<DWORD>(_wtof(argv[2]) * 1000.0);
    if (WaitForSingleObject(hProcess, nMilliseconds) == WAIT_TIMEOUT && !SetWindowSize(hConsole, argv[3]))
        fwprintf(stderr, L"console_resize: cannot set the window to %ls (error %lu)\n", argv[3], GetLastError());
    return ExitStatusOf(hProcess);
}
