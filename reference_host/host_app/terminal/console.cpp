#include "reference_host/host_app/terminal/console.h"

#include <windows.h>

namespace {

// Only a console handle has a console mode; pipes and files fail the call.
bool IsConsole(HANDLE hHandle, DWORD& nMode)
{
    return GetConsoleMode(hHandle, &nMode) != 0;
}

void WriteAll(DWORD nStdHandle, const std::string& text)
{
    const HANDLE hHandle = GetStdHandle(nStdHandle);
    size_t nDone = 0;
    while (nDone < text.size()) {
        DWORD cbWritten = 0;
        if (!WriteFile(hHandle, text.data() + nDone, static_cast<DWORD>(text.size() - nDone), &cbWritten, nullptr) ||
            cbWritten == 0)
            return;
        nDone += cbWritten;
    }
}

volatile LONG g_bInterrupted = FALSE;

BOOL WINAPI OnControl(DWORD nEvent)
{
    if (nEvent != CTRL_C_EVENT && nEvent != CTRL_BREAK_EVENT)
        return FALSE;
    InterlockedExchange(&g_bInterrupted, TRUE);
    return TRUE;
}

}

Console::Console() : m_nOldCodePage(GetConsoleOutputCP())
{
    DWORD nMode = 0;
    m_bOutputIsTerminal = IsConsole(GetStdHandle(STD_OUTPUT_HANDLE), nMode);
    if (m_bOutputIsTerminal)
        SetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), nMode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    DWORD nErrorMode = 0;
    m_bErrorIsTerminal = IsConsole(GetStdHandle(STD_ERROR_HANDLE), nErrorMode);
    // Both write UTF-8, errors and the plug-ins' debugger output included.
    if (m_bOutputIsTerminal || m_bErrorIsTerminal)
        SetConsoleOutputCP(CP_UTF8);
}

Console::~Console()
{
    if (m_bOutputIsTerminal || m_bErrorIsTerminal)
        SetConsoleOutputCP(m_nOldCodePage);
}

bool Console::WindowSize(int& nColumns, int& nRows) const
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info))
        return false;
    nColumns = info.srWindow.Right - info.srWindow.Left + 1;
    nRows = info.srWindow.Bottom - info.srWindow.Top + 1;
    return true;
}

void Console::Out(const std::string& text) const
{
    WriteAll(STD_OUTPUT_HANDLE, text);
}

void Console::Err(const std::string& text) const
{
    WriteAll(STD_ERROR_HANDLE, text);
}

void CatchInterrupt()
{
    SetConsoleCtrlHandler(OnControl, TRUE);
}

bool Interrupted()
{
    return g_bInterrupted != FALSE;
}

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
