// A console for the tests, as the host's output meets it: a screen buffer
// of character cells with a cursor, attributes and a mode, which follows
// the escape sequences the display writes when its mode says so, and a
// console before Windows 10, which refuses that mode, can be made.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_TESTS_CONSOLE_MODEL_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_TESTS_CONSOLE_MODEL_H

#include "reference_host/host_app/terminal/console_calls.h"

#include <string>
#include <vector>

struct ConsoleSetup {
    bool bOutputIsConsole = true;
    bool bErrorIsConsole = true;
    bool bTakesEscapes = true;
    int nColumns = 40;
    int nRows = 12;
};

// What the model's full standard output says.
const char kFullText[] = "There is not enough space on the disk";

// The attributes of a new console: grey on black.
const uint16_t kConsoleAttributes = 0x07;
// The mode of a new console's output: processed output, wrapped at the end of a line.
const uint32_t kConsoleMode = 0x03;

class ConsoleModel : public ConsoleCalls {
public:
    explicit ConsoleModel(const ConsoleSetup& setup);

    bool GetMode(StdStream stream, uint32_t& nMode) override;
    bool SetMode(StdStream stream, uint32_t nMode) override;
    std::string WriteBytes(StdStream stream, const std::string& bytes) override;
    std::string WriteCharacters(StdStream stream, const std::string& text) override;
    bool GetScreen(ConsoleScreen& screen) override;
    void SetCursor(int x, int y) override;
    void ShowCursor() override { m_bCursorVisible = true; }
    void SetAttributes(uint16_t nAttributes) override { m_nAttributes = nAttributes; }
    void Blank(int x, int y, int nCells, uint16_t nAttributes) override;

    // What the user's typing leaves at the cursor, the echo of ^C say.
    void Echo(const std::string& text) { Put(text, false); }
    void HideCursor() { m_bCursorVisible = false; }
    // Whether standard output takes no byte, as a full disk does not.
    void FillOutput(bool bFull) { m_bOutputFull = bFull; }

    // Each row of the screen, without the blanks at its end.
    std::vector<std::string> Rows() const;
    int CursorX() const { return m_x; }
    int CursorY() const { return m_y; }
    bool CursorVisible() const { return m_bCursorVisible; }
    uint16_t Attributes() const { return m_nAttributes; }
    uint32_t Mode(StdStream stream) const { return m_nModes[Index(stream)]; }
    // Everything written to the stream, as bytes or as characters.
    const std::string& Written(StdStream stream) const { return m_written[Index(stream)]; }
    // Whether something was written as bytes to a console, or as
    // characters to what is no console.
    bool WrittenAmiss() const { return m_bWrittenAmiss; }
    // Escape sequences the model does not know.
    const std::vector<std::string>& UnknownEscapes() const { return m_unknown; }

private:
    static int Index(StdStream stream) { return stream == StdStream::kOutput ? 0 : 1; }
    bool IsConsole(StdStream stream) const;
    std::string Write(StdStream stream, const std::string& text);
    void Put(const std::string& text, bool bEscapes);
    size_t Escape(const std::string& text, size_t i);
    void NewLine();

    ConsoleSetup m_setup;
    std::vector<std::vector<std::string>> m_cells;
    int m_x = 0, m_y = 0;
    bool m_bCursorVisible = true;
    uint16_t m_nAttributes = kConsoleAttributes;
    uint32_t m_nModes[2] = {kConsoleMode, kConsoleMode};
    std::string m_written[2];
    bool m_bWrittenAmiss = false;
    bool m_bOutputFull = false;
    std::vector<std::string> m_unknown;
};

#endif
