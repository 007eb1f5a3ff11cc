// Which Sonabar.dll plays, as a host's user checks the copy they
// installed: HostApp.exe plays through the file --dll names, or the one
// beside it, with the Tonewerk.dll beside HostApp.exe; says which file it
// is and whether it is this release's, the same bytes as the DLL the
// build linked; ends with status 6 when it is not; and refuses a file
// that cannot be a Sonabar.dll with one line.
#include "reference_host/host_app/program/tests/host_run.h"

#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/module_loading/module_loading.h"
#include "reference_host/sha256/sha256.h"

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

// The build's Sonabar.dll, the one HostApp.exe was built with.
std::string ReleaseBytes()
{
    return ReadFileText(Beside("Sonabar.dll"));
}

// The DLL with the first character of its ProductVersion text made 9: a
// file that says it is another version, and still loads.
std::string WithOtherProductVersion(std::string dll)
{
    const auto utf16 = [](const std::string& text) {
        std::string wide;
        for (char c : text)
            wide += std::string{c, '\0'};
        return wide;
    };
    const size_t nKey = dll.find(utf16("ProductVersion"));
    const size_t nValue = nKey == std::string::npos ? nKey : dll.find(utf16(SONABAR_VERSION_LABEL), nKey);
    EXPECT_NE(nValue, std::string::npos) << "no ProductVersion text in the DLL";
    if (nValue != std::string::npos)
        dll[nValue] = '9';
    return dll;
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

// A copy of HostApp.exe with the reference Tonewerk.dll and Sonabar.dll
// as bytes beside it.
std::wstring HostCopy(const std::string& name, const std::string& sonabar)
{
    const std::string folder = WorkPath(name + "\\");
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* pszFile : {"HostApp.exe", "Tonewerk.dll"})
        EXPECT_TRUE(CopyFileA(Beside(pszFile).c_str(), (folder + pszFile).c_str(), FALSE));
    WriteFileText(folder + "Sonabar.dll", sonabar);
    return Utf16(folder);
}

// The lines that say whether the file is this release's, after its path,
// version and hash.
std::vector<std::string> VerdictLines(bool bThisRelease)
{
    if (bThisRelease)
        return {"  this release's Sonabar.dll"};
    return {"  not this release's Sonabar.dll, which is", "  version " SONABAR_VERSION_LABEL ", SHA-256",
            "  " + Sha256Of(ReleaseBytes())};
}

struct DllCase {
    const char* pszName;
    std::string bytes;
    std::string version; // what the file says it is
    bool bThisRelease;
};

std::vector<DllCase> DllCases()
{
    std::string otherBytes = ReleaseBytes();
    otherBytes[0x50] ^= 0x20; // a letter of the DOS stub's text: a file that still loads
    return {
        {"the same bytes", ReleaseBytes(), SONABAR_VERSION_LABEL, true},
        {"another ProductVersion", WithOtherProductVersion(ReleaseBytes()),
         "9" + std::string(SONABAR_VERSION_LABEL).substr(1), false},
        {"other bytes of the same version", otherBytes, SONABAR_VERSION_LABEL, false},
    };
}

// The same bytes play as this release's, other bytes as another file,
// whatever version they say they are; both play, and give the levels of
// the build's Sonabar.dll. Only another file ends with status 6, also
// when --quiet keeps the host from saying so.
TEST_F(HostAppDllTest, PlaysThroughTheNamedFileAndSaysWhetherItIsThisReleases)
{
    const std::string wav = WorkPath("dll.wav");
    WriteFileBytes(wav, WavFile(kStereo16, SineSamples(kStereo16, 1000.0, 0.5, 4 * 2048)));
    const HostRun beside = RunHost({wav, "--bands", "8", "--csv", WorkPath("beside.csv")});
    ASSERT_EQ(beside.nExit, 0u) << beside.err;
    EXPECT_EQ(Lines(beside.out).at(0).rfind("dll.wav: 8000 Hz, ", 0), 0u) << beside.out;

    for (const DllCase& c : DllCases()) {
        SCOPED_TRACE(c.pszName);
        const std::string dll = HostFolder(std::string("host with ") + c.pszName, c.bytes);
        const std::string csv = WorkPath("through dll.csv");
        const HostRun run = RunHost({"--dll", dll, wav, "--bands", "8", "--csv", csv});
        EXPECT_EQ(run.nExit, c.bThisRelease ? 0u : 6u) << run.err;
        EXPECT_EQ(run.err, "");
        std::vector<std::string> expected = {"plug-in: " + dll, "  version " + c.version + ", SHA-256",
                                             "  " + Sha256Of(c.bytes)};
        for (const std::string& line : VerdictLines(c.bThisRelease))
            expected.push_back(line);
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GT(lines.size(), expected.size()) << run.out;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
        EXPECT_EQ(lines[expected.size()].rfind("dll.wav: 8000 Hz, ", 0), 0u) << lines[expected.size()];
        EXPECT_EQ(CsvRows(csv), CsvRows(WorkPath("beside.csv")));

        const HostRun quiet = RunHost({"--quiet", "--dll", dll, wav});
        EXPECT_EQ(quiet.nExit, c.bThisRelease ? 0u : 6u) << quiet.err;
        EXPECT_EQ(quiet.out, "");
        EXPECT_EQ(quiet.err, "");
        // Levels on standard output are all it holds: no word on the file, as with --quiet.
        const HostRun levels = RunHost({"--dll", dll, wav, "--bands", "8", "--csv", "-"}, Output::kPipe);
        EXPECT_EQ(levels.nExit, c.bThisRelease ? 0u : 6u) << levels.err;
        EXPECT_EQ(levels.out, ReadFileText(csv));
        EXPECT_EQ(levels.err, "");

        const HostRun version = RunHost({"--version", "--dll", dll});
        EXPECT_EQ(version.nExit, 0u);
        expected.insert(expected.begin(), "HostApp " SONABAR_VERSION_LABEL);
        EXPECT_EQ(Lines(version.out), expected);
    }
}

// A DLL beside a copy of HostApp.exe is this release's only with the
// bytes HostApp.exe was built with: a changed one copied beside it plays
// as another file, and the run says so and ends with status 6.
TEST_F(HostAppDllTest, TheDllBesideTheProgramIsThisReleasesOnlyWithItsBytes)
{
    for (const DllCase& c : DllCases()) {
        SCOPED_TRACE(c.pszName);
        const std::wstring folder = HostCopy(std::string("copy with ") + c.pszName, c.bytes);
        const std::string dll = Utf8(folder) + "Sonabar.dll";
        const HostRun run = RunHostIn(folder, {"--bands", "8"});
        EXPECT_EQ(run.nExit, c.bThisRelease ? 0u : 6u) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GT(lines.size(), 2u) << run.out;
        // This release's file plays without a word on it.
        EXPECT_EQ(lines[0], c.bThisRelease ? "demo signal: 44100 Hz, 5.00 s; stereo, as it is" : "plug-in: " + dll);

        const HostRun quiet = RunHostIn(folder, {"--quiet"});
        EXPECT_EQ(quiet.nExit, c.bThisRelease ? 0u : 6u) << quiet.err;
        EXPECT_EQ(quiet.out, "");

        std::vector<std::string> version = Lines(RunHostIn(folder, {"--version"}).out);
        ASSERT_GE(version.size(), 4u);
        EXPECT_EQ(version[1], "plug-in: " + dll);
        EXPECT_EQ(std::vector<std::string>(version.begin() + 4, version.end()), VerdictLines(c.bThisRelease));
    }
}

// A file HostApp.exe cannot read for its hash is not known to be this
// release's; one that another program is writing cannot be loaded either.
TEST_F(HostAppDllTest, AFileThatCannotBeReadIsNotKnownToBeThisReleases)
{
    const std::string dll = HostFolder("host", ReleaseBytes());
    const HANDLE hWriter =
        CreateFileA(dll.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hWriter, INVALID_HANDLE_VALUE);
    const std::vector<std::string> version = Lines(RunHost({"--version", "--dll", dll}).out);
    const HostRun run = RunHost({"--dll", dll, "--quiet"});
    CloseHandle(hWriter);
    ASSERT_EQ(version.size(), 5u);
    EXPECT_EQ(version[2], "  version " SONABAR_VERSION_LABEL ", SHA-256 unknown");
    EXPECT_EQ(version[3].rfind("  cannot read the file: ", 0), 0u) << version[3];
    EXPECT_EQ(version[4], "  not known to be this release's Sonabar.dll");
    EXPECT_EQ(run.nExit, 4u);
    const std::vector<std::string> complaints = Complaints(run.err);
    ASSERT_EQ(complaints.size(), 1u) << run.err;
    const std::string start = "HostApp: " + dll + ": cannot load: ";
    ASSERT_EQ(complaints[0].rfind(start, 0), 0u) << run.err;
    // The reason, in words: neither a number nor a placeholder.
    const std::string reason = complaints[0].substr(start.size());
    EXPECT_EQ(reason.find_first_of("%0123456789"), std::string::npos) << reason;
    EXPECT_NE(reason.find(' '), std::string::npos) << reason;
}

// What cannot be a Sonabar.dll gets one line naming it and why, short
// enough for a console with a path of 40 characters, and the status of
// modules that cannot be loaded; --version says the same of what the
// file shows without loading it.
TEST_F(HostAppDllTest, AFileThatCannotBeTheLibraryIsNamedWithWhy)
{
    const std::string missing = WorkPath("no such folder\\Sonabar.dll");
    const std::string x64 = Beside("x64\\Sonabar.dll");
    const std::string tonewerk = Beside("Tonewerk.dll");
    const std::string text = WorkPath("notes.dll");
    WriteFileText(text, "not a library\n");
    const std::string folder = WorkPath("folder.dll");
    CreateDirectoryA(folder.c_str(), nullptr);
    const struct {
        const char* pszName;
        std::string dll;
        std::string why;
        bool bUnloaded; // told before the DLL is loaded
    } kCases[] = {
        {"missing", missing, "No such file or directory", true},
        {"a directory", folder, "a directory, not a DLL", true},
        {"not a DLL", text, "not a Windows DLL", true},
        {"64-bit", x64, "an x64 DLL, not 32-bit x86", true},
        {"without GetFFTSp", tonewerk, "a DLL without GetFFTSp", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const HostRun run = RunHost({"--dll", c.dll, "--csv", WorkPath("refused.csv")});
        EXPECT_EQ(run.nExit, 4u);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, Complaint(c.dll + ": " + c.why));
        EXPECT_FALSE(FileExists(WorkPath("refused.csv")));
        if (c.bUnloaded) {
            EXPECT_EQ(Lines(RunHost({"--version", "--dll", c.dll}).out),
                      std::vector<std::string>({"HostApp " SONABAR_VERSION_LABEL, "plug-in: " + c.dll, "  " + c.why}));
        }
    }
}

}
