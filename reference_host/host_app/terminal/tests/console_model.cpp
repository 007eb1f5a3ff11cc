#include "reference_host/host_app/terminal/tests/console_model.h"

#include <algorithm>
#include <ctype.h>
#include <stdlib.h>

ConsoleModel::ConsoleModel(const ConsoleSetup& setup)
    : m_setup(setup), m_cells(setup.nRows, std::vector<std::string>(setup.nColumns, " "))
{
}

bool ConsoleModel::IsConsole(StdStream stream) const
{
    return stream == StdStream::kOutput ? m_setup.bOutputIsConsole : m_setup.bErrorIsConsole;
}

bool ConsoleModel::GetMode(StdStream stream, uint32_t& nMode)
{
    if (!IsConsole(stream))
        return false;
    nMode = m_nModes[Index(stream)];
    return true;
}

bool ConsoleModel::SetMode(StdStream stream, uint32_t nMode)
{
    // A refused mode leaves the old one in place, so Put goes on showing ESC as a character.
    if (!IsConsole(stream) || (!m_setup.bTakesEscapes && (nMode & kEscapeProcessing)))
        return false;
    m_nModes[Index(stream)] = nMode;
    return true;
}

std::string ConsoleModel::WriteBytes(StdStream stream, const std::string& bytes)
{
    m_bWrittenAmiss = m_bWrittenAmiss || IsConsole(stream);
    return Write(stream, bytes);
}

std::string ConsoleModel::WriteCharacters(StdStream stream, const std::string& text)
{
    m_bWrittenAmiss = m_bWrittenAmiss || !IsConsole(stream);
    return Write(stream, text);
}

std::string ConsoleModel::Write(StdStream stream, const std::string& text)
{
    if (stream == StdStream::kOutput && m_bOutputFull)
        return kFullText;
    m_written[Index(stream)] += text;
    // Both streams of a console show on its one screen.
    if (IsConsole(stream))
        Put(text, (m_nModes[Index(stream)] & kEscapeProcessing) != 0);
    return "";
}

bool ConsoleModel::GetScreen(ConsoleScreen& screen)
{
    if (!m_setup.bOutputIsConsole)
        return false;
    screen.nColumns = screen.nWindowColumns = m_setup.nColumns;
    screen.nRows = screen.nWindowRows = m_setup.nRows;
    screen.xCursor = m_x;
    screen.yCursor = m_y;
    screen.nAttributes = m_nAttributes;
    return true;
}

void ConsoleModel::SetCursor(int x, int y)
{
    m_x = x;
    m_y = y;
}

void ConsoleModel::Blank(int x, int y, int nCells, uint16_t)
{
    // Cells run on from the end of a row into the next, and a count too large stops at the last
    // row.
    for (int i = 0; i < nCells && y < m_setup.nRows; ++i) {
        m_cells[y][x] = " ";
        if (++x == m_setup.nColumns) {
            x = 0;
            ++y;
        }
    }
}

std::vector<std::string> ConsoleModel::Rows() const
{
    std::vector<std::string> rows;
    for (const std::vector<std::string>& cells : m_cells) {
        std::string row;
        for (const std::string& cell : cells)
            row += cell;
        // For a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the row
        // comes out empty.
        rows.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    }
    return rows;
}

void ConsoleModel::NewLine()
{
    m_x = 0;
    if (++m_y < m_setup.nRows)
        return;
    // Below the last row the screen scrolls: the top row is lost, a blank one comes in at the
    // foot, and the cursor stays in the last row.
    m_cells.erase(m_cells.begin());
    m_cells.push_back(std::vector<std::string>(m_setup.nColumns, " "));
    m_y = m_setup.nRows - 1;
}

// One character a cell; an escape sequence, where the mode says so, does
// what it asks; else its ESC shows as a character, as older consoles show it.
void ConsoleModel::Put(const std::string& text, bool bEscapes)
{
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\x1b' && bEscapes) {
            i = Escape(text, i);
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\n')
                NewLine();
            m_x = 0;
            ++i;
            continue;
        }
        // The first byte of a UTF-8 character tells its length, so that a cell holds a whole
        // character.
        const size_t nLength = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        m_cells[m_y][m_x] = c == '\x1b' ? "\xE2\x86\x90" : text.substr(i, nLength);
        i += nLength;
        // The cursor wraps as soon as the last column is filled, so a newline after a full row
        // leaves a blank row.
        if (++m_x == m_setup.nColumns)
            NewLine();
    }
}

// The control sequence at text[i]; the index after it.
size_t ConsoleModel::Escape(const std::string& text, size_t i)
{
    size_t nEnd = i + 2;
    while (nEnd < text.size() &&
           (isdigit(static_cast<unsigned char>(text[nEnd])) || text[nEnd] == ';' || text[nEnd] == '?'))
        ++nEnd;
    // A sequence cut off by the end of the text is recorded as unknown, and the rest of the text
    // is used up with it.
    if (i + 1 >= text.size() || text[i + 1] != '[' || nEnd >= text.size()) {
        m_unknown.push_back(text.substr(i));
        return text.size();
    }
    const std::string parameters = text.substr(i + 2, nEnd - i - 2);
    const char cFinal = text[nEnd];
    // The parameter "?25" also gives 0 here, which is why the cursor's case compares the text
    // instead.
    const int n = parameters.empty() ? 0 : atoi(parameters.c_str());
    if (cFinal == 'F') {
        m_y = std::max(m_y - std::max(n, 1), 0);
        m_x = 0;
    } else if (cFinal == 'G') {
        m_x = std::max(n, 1) - 1;
    } else if (cFinal == 'K' && n == 0) {
        Blank(m_x, m_y, m_setup.nColumns - m_x, m_nAttributes);
    } else if (cFinal == 'J' && n == 0) {
        // To the end of the screen: with 12 rows of 40 and the cursor at column 3 of row 5, 7 * 40
        // - 3 = 277 cells.
        Blank(m_x, m_y, (m_setup.nRows - m_y) * m_setup.nColumns - m_x, m_nAttributes);
    } else if (cFinal == 'm' && n == 0) {
        m_nAttributes = kConsoleAttributes;
    } else if ((cFinal == 'h' || cFinal == 'l') && parameters == "?25") {
        m_bCursorVisible = cFinal == 'h';
    } else {
        m_unknown.push_back(text.substr(i, nEnd + 1 - i));
    }
    return nEnd + 1;
}
