#include "reference_host/host_app/terminal/console.h"

#include "reference_host/host_app/text/line_ends.h"

Console::Console(ConsoleCalls& calls) : m_calls(calls)
{
    m_bOutputIsTerminal = calls.GetMode(StdStream::kOutput, m_nOutputMode);
    uint32_t nErrorMode = 0;
    m_bErrorIsTerminal = calls.GetMode(StdStream::kError, nErrorMode);
    // A console that refuses keeps its mode, and is drawn on by its own calls.
    m_bEscapes = m_bOutputIsTerminal && calls.SetMode(StdStream::kOutput, m_nOutputMode | kEscapeProcessing);
    if (m_bEscapes)
        m_atFault.reset(new FaultUndo([this] { m_calls.SetMode(StdStream::kOutput, m_nOutputMode); }));
}

Console::~Console()
{
    // The mode belongs to the console, which outlives the program.
    if (m_bEscapes)
        m_calls.SetMode(StdStream::kOutput, m_nOutputMode);
}

bool Console::WindowSize(int& nColumns, int& nRows) const
{
    ConsoleScreen screen;
    if (!m_bOutputIsTerminal || !m_calls.GetScreen(screen))
        return false;
    nColumns = screen.nWindowColumns;
    nRows = screen.nWindowRows;
    return true;
}

namespace {

// A console is written in its own characters: it then reads no code page,
// and a console before Windows 10 miscounts UTF-8 written as bytes.
std::string WriteTo(ConsoleCalls& calls, StdStream stream, bool bConsole, const std::string& text)
{
    return bConsole ? calls.WriteCharacters(stream, text) : calls.WriteBytes(stream, WindowsLineEnds(text));
}

}

void Console::Out(const std::string& text) const
{
    // What follows a failed write would be read as if it were whole.
    if (m_outputError.empty())
        m_outputError = WriteTo(m_calls, StdStream::kOutput, m_bOutputIsTerminal, text);
}

void Console::Err(const std::string& text) const
{
    WriteTo(m_calls, StdStream::kError, m_bErrorIsTerminal, text);
}
