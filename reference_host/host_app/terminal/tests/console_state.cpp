// Says how a program leaves the console it ran in: the console's output
// code page, the mode of its screen buffer, the attributes of the text
// written next and whether the cursor shows, before and after.
//
//   console_state PROGRAM [ARGUMENT...]
//
// Prints "before: code page N, mode M, attributes A, cursor shown" and
// "after: ..." on standard error, around what PROGRAM writes; the exit
// status is PROGRAM's.
#include "reference_host/host_app/terminal/tests/console_child.h"

#include <windows.h>

#include <stdio.h>

namespace {

void ShowState(const wchar_t* pszWhen)
{
    const HANDLE hOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD nMode = 0;
    GetConsoleMode(hOutput, &nMode);
    CONSOLE_SCREEN_BUFFER_INFO screen = {};
    GetConsoleScreenBufferInfo(hOutput, &screen);
    CONSOLE_CURSOR_INFO cursor = {};
    GetConsoleCursorInfo(hOutput, &cursor);
    fwprintf(stderr, L"%ls: code page %u, mode %lu, attributes %u, cursor %ls\n", pszWhen, GetConsoleOutputCP(), nMode,
             screen.wAttributes, cursor.bVisible ? L"shown" : L"hidden");
}

}

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        fwprintf(stderr, L"usage: console_state PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    ShowState(L"before");
    const HANDLE hProcess = StartInThisConsole(argc, argv, 1);
    if (!hProcess)
        return 2;
    const int nExit = ExitStatusOf(hProcess);
    ShowState(L"after");
    return nExit;
}
