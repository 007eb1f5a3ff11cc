// A program started in the test helper's own console, as a shell starts
// one, for the helpers that act on that console around it.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_TESTS_CONSOLE_CHILD_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_TESTS_CONSOLE_CHILD_H

#include <windows.h>

// Starts argv[nFirst] with the arguments after it; null after saying why it cannot.
HANDLE StartInThisConsole(int argc, wchar_t** argv, int nFirst);

// Waits for the process to end, closes it, and gives its exit status.
int ExitStatusOf(HANDLE hProcess);

#endif
