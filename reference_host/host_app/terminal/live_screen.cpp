#include "reference_host/host_app/terminal/live_screen.h"

#include "reference_host/host_app/terminal/display_text.h"

#include <algorithm>

LiveScreen::LiveScreen(const Console& console) : m_console(console)
{
    ConsoleScreen screen;
    m_bScreen = console.OutputIsTerminal() && console.Calls().GetScreen(screen);
    m_nAttributes = screen.nAttributes;
}

void LiveScreen::DrawFrame(const std::vector<std::string>& lines, size_t nPreviousLines, bool bResized)
{
    if (!m_atFault)
        m_atFault.reset(new FaultUndo([this] { Restore(); }));
    if (m_console.TakesEscapes()) {
        m_console.Out(FrameText(lines, nPreviousLines, bResized));
        return;
    }
    ConsoleCalls& calls = m_console.Calls();
    ConsoleScreen screen;
    if (!calls.GetScreen(screen))
        return;
    const int yTop = std::max(screen.yCursor - static_cast<int>(nPreviousLines), 0);
    calls.SetCursor(0, yTop);
    if (bResized)
        calls.Blank(0, yTop, (screen.nRows - yTop) * screen.nColumns, m_nAttributes);
    for (const std::string& line : lines) {
        // Where the line goes now: the last line of the buffer scrolls it.
        calls.GetScreen(screen);
        calls.Blank(0, screen.yCursor, screen.nColumns, m_nAttributes);
        m_console.Out(line + "\n");
    }
}

void LiveScreen::End()
{
    m_atFault.reset();
    Restore();
}

void LiveScreen::Restore()
{
    if (m_console.TakesEscapes()) {
        m_console.Out(DisplayEndText());
        return;
    }
    ConsoleCalls& calls = m_console.Calls();
    ConsoleScreen screen;
    if (!calls.GetScreen(screen))
        return;
    calls.SetAttributes(m_nAttributes);
    calls.SetCursor(0, screen.yCursor);
    calls.Blank(0, screen.yCursor, screen.nColumns, m_nAttributes);
    calls.ShowCursor();
}
