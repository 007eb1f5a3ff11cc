// The console as the program finds it and leaves it, on a console that
// follows escape sequences and on one before Windows 10 that refuses them.
#include "reference_host/host_app/terminal/console.h"

#include "reference_host/host_app/terminal/tests/console_model.h"

#include <gtest/gtest.h>

namespace {

struct StreamsCase {
    const char* pszName;
    ConsoleSetup setup;
    bool bTakesEscapes;
};

const StreamsCase kStreamsCases[] = {
    {"both on a console that follows escape sequences", {true, true, true}, true},
    {"both on a console before Windows 10", {true, true, false}, false},
    {"standard output to a file", {false, true, true}, false},
    {"standard error to a file", {true, false, true}, true},
    {"neither on a console", {false, false, true}, false},
};

// The mode belongs to the console, which the user's shell and the next
// program go on using: the program gives back what it changed.
TEST(ConsoleTest, LeavesTheConsoleAsItFoundIt)
{
    for (const StreamsCase& c : kStreamsCases) {
        SCOPED_TRACE(c.pszName);
        ConsoleModel model(c.setup);
        {
            const Console console(model);
            EXPECT_EQ(console.OutputIsTerminal(), c.setup.bOutputIsConsole);
            EXPECT_EQ(console.ErrorIsTerminal(), c.setup.bErrorIsConsole);
            EXPECT_EQ(console.TakesEscapes(), c.bTakesEscapes);
            EXPECT_EQ(model.Mode(StdStream::kOutput),
                      c.bTakesEscapes ? kConsoleMode | kEscapeProcessing : kConsoleMode);
        }
        EXPECT_EQ(model.Mode(StdStream::kOutput), kConsoleMode);
        EXPECT_EQ(model.Mode(StdStream::kError), kConsoleMode);
    }
}

// A console gets the text as its own characters, so that its code page
// never matters and is never changed; a file or a pipe gets UTF-8 with
// Windows line ends.
TEST(ConsoleTest, WritesAConsoleInCharactersAndAFileInUtf8BytesWithWindowsLineEnds)
{
    for (const StreamsCase& c : kStreamsCases) {
        SCOPED_TRACE(c.pszName);
        ConsoleModel model(c.setup);
        const Console console(model);
        console.Out("out \xC2\xB5\nsecond line\n");
        console.Err("err \xE2\x96\xA0\n");
        EXPECT_FALSE(model.WrittenAmiss());
        EXPECT_EQ(model.Written(StdStream::kOutput),
                  c.setup.bOutputIsConsole ? "out \xC2\xB5\nsecond line\n" : "out \xC2\xB5\r\nsecond line\r\n");
        EXPECT_EQ(model.Written(StdStream::kError),
                  c.setup.bErrorIsConsole ? "err \xE2\x96\xA0\n" : "err \xE2\x96\xA0\r\n");
        EXPECT_EQ(console.OutputError(), "");
    }
}

// A failed write to standard output is kept to be reported, and nothing
// more goes there: the rest would read as if it followed what was lost.
// Standard error still takes the report.
TEST(ConsoleTest, KeepsTheFirstFailedWriteToStandardOutput)
{
    ConsoleSetup setup;
    setup.bOutputIsConsole = false;
    setup.bErrorIsConsole = false;
    ConsoleModel model(setup);
    const Console console(model);
    model.FillOutput(true);
    console.Out("summary\n");
    EXPECT_EQ(console.OutputError(), kFullText);
    model.FillOutput(false);
    console.Out("block 0\n");
    console.Err("HostApp: the report\n");
    EXPECT_EQ(console.OutputError(), kFullText);
    EXPECT_EQ(model.Written(StdStream::kOutput), "");
    EXPECT_EQ(model.Written(StdStream::kError), "HostApp: the report\r\n");
}

}
