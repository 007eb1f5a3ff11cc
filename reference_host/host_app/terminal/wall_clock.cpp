/*
 * Turns the Windows performance counter into seconds since a start that the first call to
 * WallSeconds() records, and sleeps out whatever remains of a wait.
 */
#include "reference_host/host_app/terminal/wall_clock.h"

#include <windows.h>

double WallSeconds()
{
    static LARGE_INTEGER nFrequency, nStart;
    if (nFrequency.QuadPart == 0) {
        QueryPerformanceFrequency(&nFrequency);
        QueryPerformanceCounter(&nStart);
    }
    LARGE_INTEGER nNow;
    QueryPerformanceCounter(&nNow);
    return static_cast<double>(nNow.QuadPart - nStart.QuadPart) / nFrequency.QuadPart;
}

void WaitUntil(double dSeconds)
{
    const double dWait = dSeconds - WallSeconds();
    if (dWait > 0)
        Sleep(static_cast<DWORD>(dWait * 1000.0));
}
