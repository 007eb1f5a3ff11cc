// Standard output and error as the host program uses them: bytes written
// as they are, and whether each is a console (a terminal under Wine).
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_CONSOLE_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_CONSOLE_H

#include <string>

class Console {
public:
    // Switches the console to UTF-8, and a console standard output to escape sequences.
    Console();
    // Gives the console its code page back.
    ~Console();

    bool OutputIsTerminal() const { return m_bOutputIsTerminal; }
    bool ErrorIsTerminal() const { return m_bErrorIsTerminal; }

    // The size of a console standard output's window; false when it has none.
    bool WindowSize(int& nColumns, int& nRows) const;

    void Out(const std::string& text) const;
    void Err(const std::string& text) const;

private:
    bool m_bOutputIsTerminal;
    bool m_bErrorIsTerminal;
    unsigned m_nOldCodePage;
};

// From now on Ctrl-C and Ctrl-Break only set a flag, for the host to stop
// after the block it is playing.
void CatchInterrupt();
bool Interrupted();

// Seconds since the first call, for pacing the display.
double WallSeconds();
// Waits until WallSeconds() reaches dSeconds.
void WaitUntil(double dSeconds);

#endif
