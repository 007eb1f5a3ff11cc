/*
 * A console control handler raises a flag that Interrupted polls; nothing here lowers it again.
 */
#include "reference_host/host_app/terminal/interrupt.h"

#include <windows.h>

namespace {

volatile LONG g_bInterrupted = FALSE;

// Windows calls this on a thread of its own.
BOOL WINAPI OnControl(DWORD nEvent)
{
    if (nEvent != CTRL_C_EVENT && nEvent != CTRL_BREAK_EVENT)
        return FALSE;
    InterlockedExchange(&g_bInterrupted, TRUE);
    return TRUE;
}

}

void CatchInterrupt()
{
    SetConsoleCtrlHandler(OnControl, TRUE);
}

bool Interrupted()
{
    return g_bInterrupted != FALSE;
}
