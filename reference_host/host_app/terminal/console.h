// Standard output and error as the host program uses them: UTF-8 bytes
// with Windows line ends to a file or a pipe, the console's own characters
// to a console, and what the console can show.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_CONSOLE_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_CONSOLE_H

#include "reference_host/host_app/faults/fault_undo.h"
#include "reference_host/host_app/terminal/console_calls.h"

#include <stdint.h>
#include <memory>
#include <string>

class Console {
public:
    // Turns escape sequences on for a console standard output, where the
    // console takes them.
    explicit Console(ConsoleCalls& calls);
    // Leaves the console as it was found, also when a fault ends the process.
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    bool OutputIsTerminal() const { return m_bOutputIsTerminal; }
    bool ErrorIsTerminal() const { return m_bErrorIsTerminal; }
    // Whether standard output's console follows escape sequences; false
    // for a console before Windows 10 and for no console.
    bool TakesEscapes() const { return m_bEscapes; }
    ConsoleCalls& Calls() const { return m_calls; }

    // The size of a console standard output's window; false when it has none.
    bool WindowSize(int& nColumns, int& nRows) const;

    // Nothing more goes to standard output once a write to it has failed.
    void Out(const std::string& text) const;
    void Err(const std::string& text) const;
    // Why a write to standard output failed; empty while none has.
    const std::string& OutputError() const { return m_outputError; }

private:
    ConsoleCalls& m_calls;
    bool m_bOutputIsTerminal = false;
    bool m_bErrorIsTerminal = false;
    bool m_bEscapes = false;
    uint32_t m_nOutputMode = 0;
    std::unique_ptr<FaultUndo> m_atFault;
    mutable std::string m_outputError;
};

#endif
