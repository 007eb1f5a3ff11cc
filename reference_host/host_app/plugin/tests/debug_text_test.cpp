/*
 * Checks how DebugOutputLines turns one debug string into prefixed lines, from plain text to line
 * ends, control characters and the empty string.
 */
#include "reference_host/host_app/plugin/debug_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugTextTest, EachLineOfADebugStringOnALineOfItsOwn)
{
    // The first literal is split after \xA0 because the E of ERROR is a hex digit and would be
    // read as part of the escape.
    const struct {
        const char* pszText;
        const char* pszShown;
    } kCases[] = {
        {"\xE2\x96\xA0"
         "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle\n",
         "HostApp: debugger output: \xE2\x96\xA0"
         "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle\n"},
        {"no line end", "HostApp: debugger output: no line end\n"},
        {"one\r\ntwo\n", "HostApp: debugger output: one\nHostApp: debugger output: two\n"},
        {"a\n\nb", "HostApp: debugger output: a\nHostApp: debugger output: \nHostApp: debugger output: b\n"},
        {"\x1b[2J\x07\x1f tab\tkept", "HostApp: debugger output: ?[2J?? tab\tkept\n"},
        {"", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(DebugOutputLines(c.pszText), c.pszShown) << c.pszText;
}

}
