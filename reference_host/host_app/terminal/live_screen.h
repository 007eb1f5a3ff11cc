// The frames of the live display drawn over each other on standard
// output's console: by escape sequences where the console follows them,
// else by the console's own cursor and fill calls, so that a console
// before Windows 10 shows the bars, never an escape code.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_LIVE_SCREEN_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_LIVE_SCREEN_H

#include "reference_host/host_app/faults/fault_undo.h"
#include "reference_host/host_app/terminal/console.h"

#include <stddef.h>
#include <stdint.h>
#include <memory>
#include <string>
#include <vector>

class LiveScreen {
public:
    // Takes the console's attributes as they are now for those it resets.
    explicit LiveScreen(const Console& console);

    // False when frames cannot be drawn in place: on a console without
    // escape sequences that gives no screen.
    bool CanDraw() const { return m_console.TakesEscapes() || m_bScreen; }

    // lines over the nPreviousLines drawn before, each from the first
    // column and erased to its end, and with bResized what lay below them
    // erased too; the cursor ends at the start of the line below.
    void DrawFrame(const std::vector<std::string>& lines, size_t nPreviousLines, bool bResized);

    // However the display ended: the attributes reset, and the cursor shown
    // at the start of its line, with whatever a key's echo left there
    // erased. A fault that ends the process after a frame does the same.
    void End();

private:
    void Restore();

    const Console& m_console;
    bool m_bScreen = false;
    uint16_t m_nAttributes = 0;
    std::unique_ptr<FaultUndo> m_atFault;
};

#endif
