#include "reference_host/host_app/terminal/message_lines.h"

#include <gtest/gtest.h>

namespace {

const std::string kPath = "C:\\Users\\maria\\Music\\Recordings\\song.wav";

TEST(MessageLinesTest, AShortMessageIsOneLine)
{
    EXPECT_EQ(MessageLines("HostApp: ", "empty file\n"), "HostApp: empty file\n");
    EXPECT_EQ(MessageLines("HostApp: ", "no line end"), "HostApp: no line end\n");
    // Exactly the widest line.
    const std::string full(kMostColumns - 9, 'x');
    EXPECT_EQ(MessageLines("HostApp: ", full + "\n"), "HostApp: " + full + "\n");
}

TEST(MessageLinesTest, ALongLineBreaksAfterItsLastColonThatFitsAndNeverInAPath)
{
    const struct {
        const char* pszName;
        std::string text;
        std::string laidOut;
    } kCases[] = {
        {"after the last colon that fits", kPath + ": cannot write: The system cannot find the path specified\n",
         "HostApp: " + kPath + ": cannot write:\n  The system cannot find the path specified\n"},
        {"a path with blanks stays whole",
         "C:\\Users\\maria\\My Music\\Live at the Hall\\song.wav: the file ends early, after 1000 frames\n",
         "HostApp: C:\\Users\\maria\\My Music\\Live at the Hall\\song.wav:\n  the file ends early, after 1000 "
         "frames\n"},
        {"at a blank where no colon fits",
         "The process cannot access the file because it is being used by another process, Excel say\n",
         "HostApp: The process cannot access the file because it is being used by another\n  process, Excel "
         "say\n"},
        {"a word wider than a line stays whole", std::string(90, 'w') + " end\n",
         "HostApp: " + std::string(90, 'w') + "\n  end\n"},
        {"lines of its own, each indented", "first line\nsecond: line\n", "HostApp: first line\n  second: line\n"},
        {"a line of its own stays whole however wide", "play it:\nsox FILE -t wav - | " + std::string(80, 'p') + " -\n",
         "HostApp: play it:\n  sox FILE -t wav - | " + std::string(80, 'p') + " -\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(MessageLines("HostApp: ", c.text), c.laidOut);
    }
}

}
