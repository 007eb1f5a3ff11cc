#include "reference_host/host_app/program/run_messages.h"

#include <gtest/gtest.h>

namespace {

// The commands a message tells the user to type run the program they
// typed, each on a line of its own to be pasted as it is.
TEST(RunMessagesTest, TheCommandsToTypeNameTheProgramAsTyped)
{
    const std::string program = "check\\HostApp.exe";
    EXPECT_EQ(ConversionHint("C:\\Music\\song.flac", program),
              "play it through sox or ffmpeg into standard input:\n"
              "sox \"C:\\Music\\song.flac\" -t wav - | check\\HostApp.exe -\n"
              "ffmpeg -i \"C:\\Music\\song.flac\" -f wav - | check\\HostApp.exe -");
    EXPECT_EQ(ConversionHint("-", program), "play it through ffmpeg or sox on the way in, as in\n"
                                            "... | ffmpeg -i - -f wav - | check\\HostApp.exe -");
    EXPECT_EQ(ConsoleInputText(program), "standard input is a console, not a sound file: pipe one into it, as in\n"
                                         "sox song.flac -t wav - | check\\HostApp.exe -");
}

// A command too wide for a line with the path in it has FILE in its place,
// so that no command is broken across lines.
TEST(RunMessagesTest, APathTooLongForTheCommandsIsNamedFile)
{
    const std::string path = "C:\\Users\\maria\\Music\\Recordings\\2024\\song.flac";
    EXPECT_EQ(ConversionHint(path, "check\\HostApp.exe"),
              "play it through sox or ffmpeg into standard input, FILE its path:\n"
              "sox FILE -t wav - | check\\HostApp.exe -\n"
              "ffmpeg -i FILE -f wav - | check\\HostApp.exe -");
}

// What a run says of its sound names standard input and a stream as such.
TEST(RunMessagesTest, TheSoundIsNamedAsItCame)
{
    EXPECT_EQ(SoundErrorText("song.wav", "empty file", false, "HostApp.exe"), "song.wav: empty file");
    EXPECT_EQ(NoSamplesText("-"), "standard input: no samples: the stream ends where its data chunk begins");
    EXPECT_EQ(NoSamplesText("a.wav"), "a.wav: no samples: the file ends where its data chunk begins");
    EXPECT_EQ(TruncatedText("a.wav", 100000, 1000),
              "a.wav: the data chunk claims 100000 frames but the file holds 1000; played those");
    EXPECT_EQ(TruncatedText("-", 1, 0),
              "standard input: the data chunk claims 1 frame but the stream holds 0; played those");
}

}
