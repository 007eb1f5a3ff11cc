#include "reference_host/host_app/terminal/progress.h"

#include "reference_host/host_app/terminal/display_text.h"
#include "reference_host/host_app/terminal/wall_clock.h"

void Progress::Update(double dPlayedSeconds)
{
    const bool bLengthKnown = LengthKnown(m_dTotalSeconds);
    if (!bLengthKnown && dPlayedSeconds < kProgressFromSeconds)
        return;
    if (m_console.ErrorIsTerminal()) {
        const double dNow = WallSeconds();
        if (dNow - m_dShownAt < 0.25)
            return;
        m_dShownAt = dNow;
        if (!m_atFault)
            m_atFault.reset(new FaultUndo([this] { m_console.Err("\n"); }));
        m_console.Err("\rHostApp: " + ProgressText(dPlayedSeconds, m_dTotalSeconds) + "   ");
    } else {
        const int nStep =
            static_cast<int>(bLengthKnown ? 10.0 * dPlayedSeconds / m_dTotalSeconds : dPlayedSeconds / 60.0);
        if (nStep == m_nStepShown)
            return;
        m_nStepShown = nStep;
        m_console.Err("HostApp: " + ProgressText(dPlayedSeconds, m_dTotalSeconds) + "\n");
    }
    m_bShown = true;
}

void Progress::Finish(double dPlayedSeconds)
{
    m_atFault.reset();
    if (m_console.ErrorIsTerminal() && m_bShown)
        m_console.Err("\rHostApp: " + ProgressText(dPlayedSeconds, m_dTotalSeconds) + "   \n");
}
