// --dll FILE, as a host's user checks the copy they installed: HostApp.exe
// plays through it with the Tonewerk.dll beside HostApp.exe, says which
// file it is and whether it is this release's, and refuses a file that
// cannot be a Sonabar.dll with one line.
#include "reference_host/host_app/program/tests/host_run.h"

#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/module_loading/module_loading.h"
#include "reference_host/module_loading/sha256.h"

#include <gtest/gtest.h>

namespace {

class HostAppDllTest : public HostRunTest {};

const FmtFields kStereo16{1, 2, 8000, 16, false};

std::string Beside(const char* pszFile)
{
    return Utf8(ProgramDirectory()) + pszFile;
}

std::string Sha256Of(const std::string& bytes)
{
    Sha256 sha;
    sha.Update(bytes.data(), bytes.size());
    return sha.HexDigest();
}

// A host's folder holding Sonabar.dll as bytes, and a Tonewerk.dll that
// cannot serve, which the host must not load: its own comes first.
std::string HostFolder(const std::string& name, const std::string& sonabar)
{
    const std::string folder = WorkPath(name + "\\");
    CreateDirectoryA(folder.c_str(), nullptr);
    WriteFileText(folder + "Sonabar.dll", sonabar);
    EXPECT_TRUE(
        CopyFileA(Beside("tonewerk_no_export\\Tonewerk.dll").c_str(), (folder + "Tonewerk.dll").c_str(), FALSE));
    return folder + "Sonabar.dll";
}

// The same bytes play as this release's, other bytes as another file;
// both play, and give the levels of the Sonabar.dll beside the host.
TEST_F(HostAppDllTest, PlaysThroughTheNamedFileAndSaysWhetherItIsThisReleases)
{
    const std::string wav = WorkPath("dll.wav");
    WriteFileBytes(wav, WavFile(kStereo16, SineSamples(kStereo16, 1000.0, 0.5, 4 * 2048)));
    const HostRun beside = RunHost({wav, "--bands", "8", "--csv", WorkPath("beside.csv")});
    ASSERT_EQ(beside.nExit, 0u) << beside.err;

    const std::string release = ReadFileText(Beside("Sonabar.dll"));
    std::string other = release;
    other[0x50] ^= 0x20; // a letter of the DOS stub's text: a file that still loads
    const struct {
        const char* pszName;
        std::string bytes;
        std::string verdict;
    } kCases[] = {
        {"the same bytes", release, "plug-in: this release's Sonabar.dll, the same bytes as " + Beside("Sonabar.dll")},
        {"other bytes", other,
         "plug-in: not this release's Sonabar.dll (that is " + Beside("Sonabar.dll") + ", SHA-256 " +
             Sha256Of(release) + "); playing it all the same"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const std::string dll = HostFolder(std::string("host with ") + c.pszName, c.bytes);
        const std::string csv = WorkPath("through dll.csv");
        const HostRun run = RunHost({"--dll", dll, wav, "--bands", "8", "--csv", csv});
        EXPECT_EQ(run.nExit, 0u) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GE(lines.size(), 4u) << run.out;
        EXPECT_EQ(lines[0], "plug-in: " + dll + ", version " PROJECT_VERSION);
        EXPECT_EQ(lines[1], "plug-in SHA-256: " + Sha256Of(c.bytes));
        EXPECT_EQ(lines[2], c.verdict);
        EXPECT_EQ(lines[3].rfind("dll.wav: 8000 Hz, ", 0), 0u) << lines[3];
        EXPECT_EQ(CsvRows(csv), CsvRows(WorkPath("beside.csv")));
        EXPECT_EQ(Lines(RunHost({"--version", "--dll", dll}).out).at(1), dll + " " PROJECT_VERSION);
    }
}

// What cannot be a Sonabar.dll gets one line naming it and why, and the
// status of modules that cannot be loaded.
TEST_F(HostAppDllTest, AFileThatCannotBeTheLibraryIsNamedWithWhy)
{
    const std::string missing = WorkPath("no such folder\\Sonabar.dll");
    const std::string x64 = Beside("x64\\Sonabar.dll");
    const std::string tonewerk = Beside("Tonewerk.dll");
    const struct {
        const char* pszName;
        std::string dll;
        std::string start, end;
    } kCases[] = {
        {"missing", missing, "HostApp: cannot load " + missing + ": ", "\r\n"},
        {"64-bit", x64,
         "HostApp: cannot load " + x64 +
             ": a 64-bit (x64) DLL: HostApp, as every host of Sonabar, is a 32-bit x86 program and loads only such "
             "DLLs\r\n",
         ""},
        {"without GetFFTSp", tonewerk, "HostApp: " + tonewerk + " exports no GetFFTSp: it is no Sonabar.dll\r\n", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const HostRun run = RunHost({"--dll", c.dll, "--csv", WorkPath("refused.csv")});
        EXPECT_EQ(run.nExit, 4u);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> complaints = Complaints(run.err);
        ASSERT_EQ(complaints.size(), 1u) << run.err;
        const std::string said = complaints[0] + "\r\n";
        EXPECT_EQ(said.rfind(c.start, 0), 0u) << run.err;
        EXPECT_GE(said.size(), c.start.size() + c.end.size()) << run.err;
        EXPECT_EQ(said.substr(said.size() - c.end.size()), c.end) << run.err;
    }
}

}
