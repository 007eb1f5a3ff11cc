// The console functions the host's output goes through: Win32's in the
// program (win32_console_calls.h), a model of a console in the tests, so
// that a console Wine cannot be, one before Windows 10, can be tried.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_CONSOLE_CALLS_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_CONSOLE_CALLS_H

#include <stdint.h>
#include <string>

enum class StdStream { kOutput, kError };

// ENABLE_VIRTUAL_TERMINAL_PROCESSING: the console follows escape sequences.
// Consoles before Windows 10 refuse the mode.
const uint32_t kEscapeProcessing = 0x0004;

// Standard output's screen buffer, in character cells from 0.
struct ConsoleScreen {
    int nColumns = 0, nRows = 0;
    int xCursor = 0, yCursor = 0;
    int nWindowColumns = 0, nWindowRows = 0;
    uint16_t nAttributes = 0; // of the text written next
};

class ConsoleCalls {
public:
    // False when the stream is no console, as a file or a pipe is not.
    virtual bool GetMode(StdStream stream, uint32_t& nMode) = 0;
    virtual bool SetMode(StdStream stream, uint32_t nMode) = 0;
    // The bytes as they are, for a file or a pipe; empty, or why they were
    // not all written.
    virtual std::string WriteBytes(StdStream stream, const std::string& bytes) = 0;
    // UTF-8 text as the console's own characters; the same.
    virtual std::string WriteCharacters(StdStream stream, const std::string& text) = 0;

    // Standard output's console, drawn on without escape sequences.
    virtual bool GetScreen(ConsoleScreen& screen) = 0;
    virtual void SetCursor(int x, int y) = 0;
    virtual void ShowCursor() = 0;
    virtual void SetAttributes(uint16_t nAttributes) = 0;
    // nCells spaces of nAttributes from (x, y) on, line after line.
    virtual void Blank(int x, int y, int nCells, uint16_t nAttributes) = 0;

protected:
    ~ConsoleCalls() = default;
};

#endif
