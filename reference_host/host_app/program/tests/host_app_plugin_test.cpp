// A broken setup is never silence: the host shows the library's debugger
// output on standard error, in UTF-8, and exits with a status of its own.
// The library's tests give each line it sends; here one shows end to end.
#include "reference_host/host_app/program/tests/host_run.h"

#include "reference_host/module_loading/module_loading.h"

#include <gtest/gtest.h>

namespace {

class HostAppPluginTest : public HostRunTest {};

// A directory named name holding the host, the library and the
// Tonewerk.dll of pszTonewerk, a directory under the test program's; none
// for null.
std::wstring HostDirectory(const std::string& name, const wchar_t* pszTonewerk)
{
    const std::string directory = WorkPath(name);
    CreateDirectoryA(directory.c_str(), nullptr);
    const std::wstring target(directory.begin(), directory.end());
    const std::wstring source = ProgramDirectory();
    CopyFileW((source + L"HostApp.exe").c_str(), (target + L"\\HostApp.exe").c_str(), FALSE);
    CopyFileW((source + L"Sonabar.dll").c_str(), (target + L"\\Sonabar.dll").c_str(), FALSE);
    if (pszTonewerk) {
        EXPECT_TRUE(
            CopyFileW((source + pszTonewerk + L"Tonewerk.dll").c_str(), (target + L"\\Tonewerk.dll").c_str(), FALSE));
    }
    return target + L"\\";
}

std::string ToneFile()
{
    const FmtFields fields{1, 2, 8000, 16, false};
    const std::string wav = WorkPath("setup.wav");
    WriteFileBytes(wav, WavFile(fields, SineSamples(fields, 1000.0, 0.5, 6000)));
    return wav;
}

// A transform module whose factory gives nothing: the library's line, and
// the levels it wrote, all 0, played and written.
TEST_F(HostAppPluginTest, ABrokenTransformModuleIsShownOnStandardErrorWithStatus5)
{
    const std::string csv = WorkPath("levels.csv");
    const HostRun run =
        RunHostIn(HostDirectory("null factory", L"tonewerk_null_factory\\"), {"--quiet", ToneFile(), "--csv", csv});
    EXPECT_EQ(run.nExit, 5u);
    EXPECT_EQ(run.err, "HostApp: debugger output: \xE2\x96\xA0"
                       "ERROR - pGuid==NULL - GetVexaIF CreateInterface\r\n");
    EXPECT_EQ(run.out, "");
    const std::vector<std::vector<double>> rows = CsvRows(csv);
    ASSERT_EQ(rows.size(), 3u);
    for (const std::vector<double>& row : rows)
        EXPECT_EQ(std::vector<double>(row.begin() + 2, row.end()), std::vector<double>(32, 0.0)) << "block " << row[0];
}

// Without Tonewerk.dll the host says so and plays all the same, so that
// the library reports the missing module itself.
TEST_F(HostAppPluginTest, WithoutTonewerkTheHostSaysSoAndTheLibraryReportsIt)
{
    const HostRun run = RunHostIn(HostDirectory("no Tonewerk", nullptr), {"--quiet", ToneFile()});
    EXPECT_EQ(run.nExit, 5u);
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[0], "HostApp: no Tonewerk.dll beside HostApp.exe: playing without the transform");
    EXPECT_EQ(lines[1].rfind("HostApp: debugger output: ", 0), 0u) << lines[1];
    EXPECT_EQ(run.out, "");
}

// Without a loadable library beside it the host says which file, and why.
TEST_F(HostAppPluginTest, ALibraryThatCannotBeLoadedIsNamedWithTheReason)
{
    const struct {
        const char* pszName;
        const char* pszLibrary; // what Sonabar.dll holds; null for none
        const char* pszWhy;
    } kCases[] = {
        {"missing", nullptr, "No such file or directory"},
        {"not a library", "not a library\n", "not a Windows DLL"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const std::string directory = WorkPath(std::string("library ") + c.pszName + "\\");
        CreateDirectoryA(directory.c_str(), nullptr);
        const std::wstring target(directory.begin(), directory.end());
        CopyFileW((ProgramDirectory() + L"HostApp.exe").c_str(), (target + L"HostApp.exe").c_str(), FALSE);
        CopyFileW((ProgramDirectory() + L"Tonewerk.dll").c_str(), (target + L"Tonewerk.dll").c_str(), FALSE);
        if (c.pszLibrary)
            WriteFileText(directory + "Sonabar.dll", c.pszLibrary);
        const HostRun run = RunHostIn(target, {"--quiet"});
        EXPECT_EQ(run.nExit, 4u);
        EXPECT_EQ(run.err, Complaint(directory + "Sonabar.dll: " + c.pszWhy));
    }
}

}
