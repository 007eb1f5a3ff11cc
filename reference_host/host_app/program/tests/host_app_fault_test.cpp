// A fault in the plug-in or the transform module, as a broken build of
// either would have: the host reports it in one line and ends with status
// 7, without the system's crash report, and leaves the outputs of an
// earlier run as they were. The console it leaves as it found it
// (reference_host/host_app/terminal/tests/terminal_test.sh).
#include "reference_host/host_app/program/tests/host_run.h"

#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/module_loading/module_loading.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

class HostAppFaultTest : public HostRunTest {};

std::string Beside(const char* pszFile)
{
    return Utf8(ProgramDirectory()) + pszFile;
}

// The outputs of an earlier run, which a run that faults must keep.
struct EarlierOutputs {
    std::string csv = WorkPath("levels.csv");
    std::string png = WorkPath("picture.png");
    std::string csvBytes, pngBytes;

    EarlierOutputs()
    {
        const HostRun run = RunHost({"--quiet", "--csv", csv, "--png", png});
        EXPECT_EQ(run.nExit, 0u) << run.err;
        csvBytes = ReadFileText(csv);
        pngBytes = ReadFileText(png);
    }

    void ExpectKept() const
    {
        EXPECT_EQ(ReadFileText(csv), csvBytes);
        EXPECT_EQ(ReadFileText(png), pngBytes);
        EXPECT_EQ(FilesMatching(WorkPath("*.tmp")), std::vector<std::string>());
    }
};

// Each kind of fault by its name and code, in the module it happened in;
// with --quiet, that one line is all the host writes.
TEST_F(HostAppFaultTest, AFaultInThePlugInIsOneLineAndStatus7)
{
    const EarlierOutputs earlier;
    const std::string dll = Beside("faulting_sonabar\\Sonabar.dll");
    const struct {
        const char* pszBands; // how the stand-in faults
        const char* pszException;
    } kCases[] = {
        {"1", "access violation \\(0xC0000005\\)"},
        {"2", "illegal instruction \\(0xC000001D\\)"},
        {"3", "integer divide by zero \\(0xC0000094\\)"},
        {"4", "stack overflow \\(0xC00000FD\\)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszException);
        const HostRun run =
            RunHost({"--quiet", "--dll", dll, "--bands", c.pszBands, "--csv", earlier.csv, "--png", earlier.png});
        EXPECT_EQ(run.nExit, 7u);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(std::regex_match(
            run.err, std::regex(std::string("HostApp: ") + c.pszException + " at Sonabar\\.dll\\+0x[0-9A-F]+\r\n")))
            << run.err;
        earlier.ExpectKept();
    }
}

// Without --quiet the run's lines stop at the last block played: no crash
// report follows them.
TEST_F(HostAppFaultTest, NoCrashReportFollowsTheLastBlock)
{
    const HostRun run = RunHost({"--dll", Beside("faulting_sonabar\\Sonabar.dll"), "--bands", "1"});
    EXPECT_EQ(run.nExit, 7u);
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("block 2 ", 0), 0u) << run.out;
}

// A fault that a module's own handler takes is none of the host's: the
// run plays on, through a file that is not this release's.
TEST_F(HostAppFaultTest, AFaultAModuleHandlesItselfPlaysOn)
{
    const HostRun run = RunHost({"--quiet", "--dll", Beside("faulting_sonabar\\Sonabar.dll"), "--bands", "5"});
    EXPECT_EQ(run.nExit, 6u);
    EXPECT_EQ(run.err, "");
}

// The transform module beside a copy of HostApp.exe faults inside the
// library's first call: the line names Tonewerk.dll.
TEST_F(HostAppFaultTest, AFaultInTheTransformModuleNamesIt)
{
    const EarlierOutputs earlier;
    const std::string folder = WorkPath("host\\");
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* pszFile : {"HostApp.exe", "Sonabar.dll"})
        ASSERT_TRUE(CopyFileA(Beside(pszFile).c_str(), (folder + pszFile).c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(Beside("tonewerk_faulting\\Tonewerk.dll").c_str(), (folder + "Tonewerk.dll").c_str(), FALSE));
    const HostRun run = RunHostIn(Utf16(folder), {"--quiet", "--csv", earlier.csv, "--png", earlier.png});
    EXPECT_EQ(run.nExit, 7u);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::regex_match(
        run.err, std::regex("HostApp: access violation \\(0xC0000005\\) at Tonewerk\\.dll\\+0x[0-9A-F]+\r\n")))
        << run.err;
    earlier.ExpectKept();
}

}
