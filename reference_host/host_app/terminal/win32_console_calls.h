// The console functions as Windows provides them, on the program's
// standard output and error.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_WIN32_CONSOLE_CALLS_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_WIN32_CONSOLE_CALLS_H

#include "reference_host/host_app/terminal/console_calls.h"

class Win32ConsoleCalls : public ConsoleCalls {
public:
    bool GetMode(StdStream stream, uint32_t& nMode) override;
    bool SetMode(StdStream stream, uint32_t nMode) override;
    std::string WriteBytes(StdStream stream, const std::string& bytes) override;
    std::string WriteCharacters(StdStream stream, const std::string& text) override;
    bool GetScreen(ConsoleScreen& screen) override;
    void SetCursor(int x, int y) override;
    void ShowCursor() override;
    void SetAttributes(uint16_t nAttributes) override;
    void Blank(int x, int y, int nCells, uint16_t nAttributes) override;
};

#endif
