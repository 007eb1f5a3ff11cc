#include "reference_host/host_app/terminal/live_bars.h"

void LiveBars::Show(const int32_t* pLevels, double dSeconds, uint64_t nBlock, long nDebugStrings)
{
    int nColumns = 80, nRows = 24;
    m_console.WindowSize(nColumns, nRows);
    const bool bResized = nColumns != m_nColumns || nRows != m_nRows;
    m_nColumns = nColumns;
    m_nRows = nRows;
    if (nDebugStrings != m_nDebugStrings) {
        m_nDebugStrings = nDebugStrings;
        m_nLines = 0;
    }
    const TerminalLayout layout = LayoutForWindow(nColumns, nRows, m_info.nBands);
    if (!layout.bFits || !m_screen.CanDraw()) {
        if (!m_bSummaryShown)
            m_console.Out(RunSummary(m_info));
        m_bSummaryShown = true;
        m_console.Out(BlockLine(nBlock, dSeconds, pLevels, m_info) + "\n");
        m_nLines = 0;
        return;
    }
    const std::vector<std::string> lines = BarDisplay(pLevels, dSeconds, m_info, layout);
    m_screen.DrawFrame(lines, m_nLines, bResized && m_nLines > 0);
    m_nLines = lines.size();
}

void LiveBars::Finish()
{
    m_screen.End();
}
