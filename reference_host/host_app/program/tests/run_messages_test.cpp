/*
 * Checks that the hints for piping a sound into the host carry the given program name in each
 * command they show.
 */
#include "reference_host/host_app/program/run_messages.h"

#include <gtest/gtest.h>

namespace {

// The commands a message tells the user to type run the program they typed.
TEST(RunMessagesTest, TheCommandsToTypeNameTheProgramAsTyped)
{
    const std::string program = "check\\HostApp.exe";
    // A real file's name is quoted in both commands, so one with spaces can be pasted as it
    // stands. For "-" there is no file to name, and the hint shows a pipeline instead.
    EXPECT_EQ(ConversionHint("C:\\Music\\song.flac", program),
              "play it through sox or ffmpeg into standard input: sox \"C:\\Music\\song.flac\" -t wav - | "
              "check\\HostApp.exe -, or ffmpeg -i \"C:\\Music\\song.flac\" -f wav - | check\\HostApp.exe -");
    EXPECT_EQ(ConversionHint("-", program),
              "play it through ffmpeg or sox on the way in, as in ... | ffmpeg -i - -f wav - | check\\HostApp.exe -");
    EXPECT_EQ(ConsoleInputText(program), "standard input is a terminal, not a sound file: pipe one into it, as in "
                                         "sox song.flac -t wav - | check\\HostApp.exe -");
}

}
