// What HostApp.exe tells a user, run as they run it from the release's
// folder: the commands it suggests name the program as they typed it, and
// the summary says how the file's channels were played.
#include "reference_host/host_app/program/tests/host_run.h"

#include "reference_host/module_loading/module_loading.h"

#include <gtest/gtest.h>

namespace {

class HostAppTextsTest : public HostRunTest {};

// The release's folder: check\ holds the host and its modules.
std::string ReleaseFolder()
{
    const std::string folder = WorkPath("release folder\\");
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "check").c_str(), nullptr);
    for (const wchar_t* pszFile : {L"HostApp.exe", L"Tonewerk.dll", L"Sonabar.dll"})
        EXPECT_TRUE(CopyFileW((ProgramDirectory() + pszFile).c_str(),
                              (std::wstring(folder.begin(), folder.end()) + L"check\\" + pszFile).c_str(), FALSE));
    return folder;
}

// cmd gives the name as typed, PowerShell the full path: either way the
// command to type is the one that runs from the folder the user is in.
TEST_F(HostAppTextsTest, TheCommandsToTypeNameTheProgramAsTyped)
{
    const std::string folder = ReleaseFolder();
    const std::wstring wideFolder(folder.begin(), folder.end());
    WriteFileBytes(folder + "song.flac", {'f', 'L', 'a', 'C', 0, 0, 0, 0x22, 0x10, 0, 0x10, 0});
    for (const std::string& typed : {std::string("check\\HostApp.exe"), "\"" + folder + "check\\HostApp.exe\""}) {
        SCOPED_TRACE(typed);
        const HostRun run = RunHostTyped(wideFolder + L"check\\", typed, wideFolder, {"song.flac"});
        EXPECT_EQ(run.nExit, 1u);
        EXPECT_EQ(run.err, "HostApp: song.flac: a FLAC file, not RIFF/WAVE\r\n"
                           "  play it through sox or ffmpeg into standard input:\r\n"
                           "  sox \"song.flac\" -t wav - | check\\HostApp.exe -\r\n"
                           "  ffmpeg -i \"song.flac\" -f wav - | check\\HostApp.exe -\r\n");
        const HostRun help = RunHostTyped(wideFolder + L"check\\", typed, wideFolder, {"--help"});
        EXPECT_EQ(Lines(help.out).at(0), "Usage: check\\HostApp.exe [options] [--] [FILE.wav | -]");
    }
}

TEST_F(HostAppTextsTest, TheSummarySaysHowTheChannelsWerePlayed)
{
    const struct {
        const char* pszName;
        FmtFields fields;
        const char* pszChannels;
    } kCases[] = {
        {"mono", {1, 1, 8000, 16, false}, "mono, on both sides"},
        {"5.1",
         {1, 6, 8000, 16, true, 0, 0x3F},
         "6 channels mixed to stereo\n  by their mask: 2 on the left, 2 on the right, 1 on both, 1 left out"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const std::string wav = WorkPath("channels.wav");
        WriteFileBytes(wav, WavFile(c.fields, SineSamples(c.fields, 1000.0, 0.5, 8000)));
        const HostRun run = RunHost({wav, "--bands", "8"});
        EXPECT_EQ(run.nExit, 0u) << run.err;
        // The mix, where there is one, on the summary's third line.
        const std::vector<std::string> lines = Lines(run.out);
        const std::string channels = std::string(c.pszChannels);
        const size_t nMix = channels.find('\n');
        ASSERT_GE(lines.size(), 3u) << run.out;
        EXPECT_EQ(lines[0], "channels.wav: 8000 Hz, 1.00 s; " + channels.substr(0, nMix));
        EXPECT_EQ(lines[1], "  8 bands of 500 Hz, 4096 samples per call, range 150:470");
        if (nMix == std::string::npos)
            EXPECT_EQ(lines[2].rfind("block 0 ", 0), 0u) << lines[2];
        else
            EXPECT_EQ(lines[2], channels.substr(nMix + 1));
    }
}

}
