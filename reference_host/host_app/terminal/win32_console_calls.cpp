#include "reference_host/host_app/terminal/win32_console_calls.h"

#include "reference_host/host_app/terminal/console_write_part.h"
#include "reference_host/host_app/text/error_text.h"
#include "reference_host/host_app/text/text_encoding.h"

#include <windows.h>

// SetMode hands its bits to Windows unchanged, so the two constants must be equal.
static_assert(kEscapeProcessing == ENABLE_VIRTUAL_TERMINAL_PROCESSING, "the console mode's bit");

namespace {

HANDLE Handle(StdStream stream)
{
    return GetStdHandle(stream == StdStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

// Why a write failed, or wrote nothing and said it succeeded.
std::string WriteError(BOOL bWritten)
{
    return bWritten ? "nothing was written" : LastErrorText();
}

}

bool Win32ConsoleCalls::GetMode(StdStream stream, uint32_t& nMode)
{
    DWORD nConsoleMode = 0;
    if (!GetConsoleMode(Handle(stream), &nConsoleMode))
        return false;
    nMode = nConsoleMode;
    return true;
}

bool Win32ConsoleCalls::SetMode(StdStream stream, uint32_t nMode)
{
    return SetConsoleMode(Handle(stream), nMode) != 0;
}

std::string Win32ConsoleCalls::WriteBytes(StdStream stream, const std::string& bytes)
{
    const HANDLE hHandle = Handle(stream);
    size_t nDone = 0;
    while (nDone < bytes.size()) {
        DWORD cbWritten = 0;
        const BOOL bWritten =
            WriteFile(hHandle, bytes.data() + nDone, static_cast<DWORD>(bytes.size() - nDone), &cbWritten, nullptr);
        if (!bWritten || cbWritten == 0)
            return WriteError(bWritten);
        nDone += cbWritten;
    }
    return "";
}

std::string Win32ConsoleCalls::WriteCharacters(StdStream stream, const std::string& text)
{
    const HANDLE hHandle = Handle(stream);
    const std::wstring characters = Utf16(text);
    size_t nDone = 0;
    while (nDone < characters.size()) {
        const size_t nPart = ConsoleWritePart(characters.data() + nDone, characters.size() - nDone);
        DWORD nWritten = 0;
        const BOOL bWritten =
            WriteConsoleW(hHandle, characters.data() + nDone, static_cast<DWORD>(nPart), &nWritten, nullptr);
        if (!bWritten || nWritten == 0)
            return WriteError(bWritten);
        nDone += nWritten;
    }
    return "";
}

bool Win32ConsoleCalls::GetScreen(ConsoleScreen& screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(Handle(StdStream::kOutput), &info))
        return false;
    screen.nColumns = info.dwSize.X;
    screen.nRows = info.dwSize.Y;
    screen.xCursor = info.dwCursorPosition.X;
    screen.yCursor = info.dwCursorPosition.Y;
    // The window's edges are inclusive: Left 0 and Right 79 make 80 columns.
    screen.nWindowColumns = info.srWindow.Right - info.srWindow.Left + 1;
    screen.nWindowRows = info.srWindow.Bottom - info.srWindow.Top + 1;
    screen.nAttributes = info.wAttributes;
    return true;
}

void Win32ConsoleCalls::SetCursor(int x, int y)
{
    SetConsoleCursorPosition(Handle(StdStream::kOutput), {static_cast<SHORT>(x), static_cast<SHORT>(y)});
}

void Win32ConsoleCalls::ShowCursor()
{
    CONSOLE_CURSOR_INFO cursor;
    if (GetConsoleCursorInfo(Handle(StdStream::kOutput), &cursor) && !cursor.bVisible) {
        cursor.bVisible = TRUE;
        SetConsoleCursorInfo(Handle(StdStream::kOutput), &cursor);
    }
}

void Win32ConsoleCalls::SetAttributes(uint16_t nAttributes)
{
    SetConsoleTextAttribute(Handle(StdStream::kOutput), nAttributes);
}

void Win32ConsoleCalls::Blank(int x, int y, int nCells, uint16_t nAttributes)
{
    const COORD at = {static_cast<SHORT>(x), static_cast<SHORT>(y)};
    DWORD nDone = 0;
    // Characters and colours are filled separately from the same cell, and neither fill moves the
    // cursor.
    FillConsoleOutputCharacterW(Handle(StdStream::kOutput), L' ', static_cast<DWORD>(nCells), at, &nDone);
    FillConsoleOutputAttribute(Handle(StdStream::kOutput), nAttributes, static_cast<DWORD>(nCells), at, &nDone);
}
