// Progress on standard error, for a run with the live display off:
// rewritten in place on a terminal, else a line at each tenth, or at each
// minute of a sound of unknown length, which shows none until it has
// played as long as a sound that gets it.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_PROGRESS_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_PROGRESS_H

#include "reference_host/host_app/faults/fault_undo.h"
#include "reference_host/host_app/terminal/console.h"

#include <memory>

// Shorter sounds finish before a progress line would help.
const double kProgressFromSeconds = 60.0;

class Progress {
public:
    // dTotalSeconds may be kLengthUnknown.
    Progress(const Console& console, double dTotalSeconds) : m_console(console), m_dTotalSeconds(dTotalSeconds) {}

    void Update(double dPlayedSeconds);
    // Ends a line rewritten in place, as a fault does before its own line.
    void Finish(double dPlayedSeconds);

private:
    const Console& m_console;
    double m_dTotalSeconds;
    double m_dShownAt = -1.0;
    int m_nStepShown = 0;
    bool m_bShown = false;
    std::unique_ptr<FaultUndo> m_atFault;
};

#endif
