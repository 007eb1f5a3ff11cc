// The live display of a run on a terminal: the bars redrawn in place
// within the window as it is before each frame, or, in a window too small
// for them or on a console that cannot draw in place, a line per block.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_LIVE_BARS_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_LIVE_BARS_H

#include "reference_host/host_app/terminal/console.h"
#include "reference_host/host_app/terminal/display_text.h"
#include "reference_host/host_app/terminal/live_screen.h"

#include <stddef.h>
#include <stdint.h>

class LiveBars {
public:
    LiveBars(const Console& console, const RunInfo& info) : m_console(console), m_screen(console), m_info(info) {}

    // nDebugStrings counts the plug-in's debugger lines shown so far: a
    // frame after a new one goes below it.
    void Show(const int32_t* pLevels, double dSeconds, uint64_t nBlock, long nDebugStrings);
    // However the run ended.
    void Finish();

private:
    const Console& m_console;
    LiveScreen m_screen;
    const RunInfo& m_info;
    size_t m_nLines = 0;
    int m_nColumns = 0, m_nRows = 0;
    long m_nDebugStrings = 0;
    bool m_bSummaryShown = false;
};

#endif
