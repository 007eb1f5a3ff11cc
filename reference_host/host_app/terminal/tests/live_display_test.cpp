// The live display on both kinds of console: one that follows escape
// sequences, as since Windows 10 and under Wine, and one before Windows 10,
// which refuses the mode and is drawn on by the console's own calls. Both
// must show the same screen, and the older one must never get an escape
// sequence.
#include "reference_host/host_app/terminal/live_bars.h"
#include "reference_host/host_app/terminal/live_screen.h"

#include "reference_host/host_app/terminal/tests/console_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ConsoleKind {
    const char* pszName;
    bool bTakesEscapes;
};

const ConsoleKind kKinds[] = {{"a console that follows escape sequences", true},
                              {"a console before Windows 10", false}};

ConsoleSetup ConsoleOf(const ConsoleKind& kind, int nColumns, int nRows)
{
    ConsoleSetup setup;
    setup.bTakesEscapes = kind.bTakesEscapes;
    setup.nColumns = nColumns;
    setup.nRows = nRows;
    return setup;
}

// What the console was sent that it shows as an escape code.
void ExpectNoEscapeShown(const ConsoleModel& model, const ConsoleKind& kind)
{
    EXPECT_EQ(model.UnknownEscapes(), std::vector<std::string>());
    EXPECT_FALSE(model.WrittenAmiss());
    if (!kind.bTakesEscapes) {
        EXPECT_EQ(model.Written(StdStream::kOutput).find('\x1b'), std::string::npos);
    }
}

std::vector<std::string> Expected(std::vector<std::string> rows, size_t nRows)
{
    rows.resize(nRows);
    return rows;
}

// Draws on each kind of console, of nRows rows below what before leaves
// on it, and checks that none was shown an escape code.
void OnEachConsole(int nRows, const std::string& before,
                   const std::function<void(ConsoleModel& model, LiveScreen& screen)>& draw)
{
    for (const ConsoleKind& kind : kKinds) {
        SCOPED_TRACE(kind.pszName);
        ConsoleModel model(ConsoleOf(kind, 40, nRows));
        model.Echo(before);
        const Console console(model);
        LiveScreen screen(console);
        draw(model, screen);
        ExpectNoEscapeShown(model, kind);
    }
}

// Each frame goes over the last from its first column, wherever a key's
// echo left the cursor, and erases what the longer lines before it left.
TEST(LiveScreenTest, FramesAreDrawnOverTheLastFromTheFirstColumn)
{
    OnEachConsole(12, "C:\\> HostApp\n", [](ConsoleModel& model, LiveScreen& screen) {
        screen.DrawFrame({"a long first title", "bars of the first", "the scale"}, 0, false);
        model.Echo("^C");
        screen.DrawFrame({"title", "bars", "scale"}, 3, false);
        EXPECT_EQ(model.Rows(), Expected({"C:\\> HostApp", "title", "bars", "scale", "^C"}, 12));
        EXPECT_EQ(model.CursorX(), 0);
        EXPECT_EQ(model.CursorY(), 4);
    });
}

TEST(LiveScreenTest, AFrameAfterAResizeErasesWhatLayBelowTheLast)
{
    OnEachConsole(12, "", [](ConsoleModel& model, LiveScreen& screen) {
        screen.DrawFrame({"1", "2", "3", "4", "5"}, 0, false);
        screen.DrawFrame({"one", "two"}, 5, true);
        EXPECT_EQ(model.Rows(), Expected({"one", "two"}, 12));
        EXPECT_EQ(model.CursorY(), 2);
    });
}

// A frame at the foot of the buffer scrolls it, and the next still lands
// on the last.
TEST(LiveScreenTest, FramesAtTheFootOfTheBufferStayInPlace)
{
    OnEachConsole(4, "above\nabove\nabove\n", [](ConsoleModel& model, LiveScreen& screen) {
        screen.DrawFrame({"a", "b", "c"}, 0, false);
        screen.DrawFrame({"x", "y", "z"}, 3, false);
        EXPECT_EQ(model.Rows(), (std::vector<std::string>{"x", "y", "z", ""}));
    });
}

// However the display ends, Ctrl-C included: the cursor shown at the start
// of a clean line below the bars, and the attributes those of the console
// before, whatever was left behind.
TEST(LiveScreenTest, TheEndLeavesTheCursorShownOnACleanLineWithTheAttributesReset)
{
    OnEachConsole(12, "", [](ConsoleModel& model, LiveScreen& screen) {
        screen.DrawFrame({"title", "bars"}, 0, false);
        model.Echo("^C");
        model.SetAttributes(0x4E);
        model.HideCursor();
        screen.End();
        EXPECT_EQ(model.Rows(), Expected({"title", "bars"}, 12));
        EXPECT_EQ(model.CursorX(), 0);
        EXPECT_EQ(model.CursorY(), 2);
        EXPECT_EQ(model.Attributes(), kConsoleAttributes);
        EXPECT_TRUE(model.CursorVisible());
    });
}

RunInfo Info()
{
    return {"tone.wav", 48000, 16, 4096, {100, 500}, 2.5};
}

// The whole live display, a few blocks and Ctrl-C, on each console: the
// same screen, one title drawn over and over in place, and the cursor on a
// clean line below the bars.
TEST(LiveBarsTest, BothConsolesShowTheSameBars)
{
    std::vector<std::vector<std::string>> screens;
    for (const ConsoleKind& kind : kKinds) {
        SCOPED_TRACE(kind.pszName);
        ConsoleModel model(ConsoleOf(kind, 80, 24));
        model.Echo("C:\\> HostApp tone.wav\n");
        const RunInfo info = Info();
        {
            const Console console(model);
            LiveBars bars(console, info);
            std::vector<int32_t> levels(16, 100);
            for (uint64_t nBlock = 0; nBlock < 5; ++nBlock) {
                levels[nBlock] = 500;
                bars.Show(levels.data(), nBlock * 0.04, nBlock, 0);
            }
            model.Echo("^C");
            bars.Finish();
        }
        // The frame fills the window but the cursor's row, and scrolls the
        // command line off.
        const std::vector<std::string> rows = model.Rows();
        EXPECT_EQ(rows[0], "Sonabar  tone.wav  48000 Hz  16 bands  block 4096  range 100:500");
        EXPECT_EQ(rows[1], "0.16 s of 2.50 s");
        EXPECT_EQ(rows[22].rfind("0 Hz ", 0), 0u) << rows[22];
        EXPECT_EQ(rows[23], "");
        EXPECT_EQ(model.CursorY(), 23);
        EXPECT_EQ(model.CursorX(), 0);
        ExpectNoEscapeShown(model, kind);
        screens.push_back(rows);
    }
    EXPECT_EQ(screens[0], screens[1]);
}

}
