// A broken setup is never silence: with each test variant of Tonewerk.dll
// beside it, the host shows the library's debugger output on standard
// error, in UTF-8, and exits with a status of its own.
#include "reference_host/host_app/program/tests/host_run.h"

#include "reference_host/module_loading/module_loading.h"

#include <gtest/gtest.h>

namespace {

class HostAppPluginTest : public HostRunTest {};

const std::string kSquare = "\xE2\x96\xA0"; // U+25A0 in UTF-8

struct SetupCase {
    const char* pszName;
    // The directory under the test program's of the Tonewerk.dll used;
    // null for none beside the host.
    const wchar_t* pszTonewerk;
    std::vector<std::string> err;
    DWORD nExit;
};

const SetupCase kCases[] = {
    {"not loaded",
     nullptr,
     {"HostApp: no Tonewerk.dll beside HostApp.exe: playing without the transform module",
      "HostApp: debugger output: " + kSquare + "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle"},
     5},
    {"no factory",
     L"tonewerk_no_export\\",
     {"HostApp: debugger output: " + kSquare + "ERROR - CreateInterface==NULL - GetVexaIF GetProcAddress"},
     5},
    {"null factory",
     L"tonewerk_null_factory\\",
     {"HostApp: debugger output: " + kSquare + "ERROR - pGuid==NULL - GetVexaIF CreateInterface"},
     5},
    {"the real transform", L"", {}, 0},
};

// A directory holding the host, the library and the case's Tonewerk.dll.
std::wstring HostDirectory(const SetupCase& c)
{
    const std::string directory = WorkPath(std::string("setup ") + c.pszName);
    CreateDirectoryA(directory.c_str(), nullptr);
    const std::wstring target(directory.begin(), directory.end());
    const std::wstring source = ProgramDirectory();
    CopyFileW((source + L"HostApp.exe").c_str(), (target + L"\\HostApp.exe").c_str(), FALSE);
    CopyFileW((source + L"Sonabar.dll").c_str(), (target + L"\\Sonabar.dll").c_str(), FALSE);
    if (c.pszTonewerk) {
        EXPECT_TRUE(
            CopyFileW((source + c.pszTonewerk + L"Tonewerk.dll").c_str(), (target + L"\\Tonewerk.dll").c_str(), FALSE));
    }
    return target + L"\\";
}

TEST_F(HostAppPluginTest, EachBrokenSetupIsShownOnStandardErrorWithStatus5)
{
    const FmtFields fields{1, 2, 8000, 16, false};
    const std::string wav = WorkPath("setup.wav");
    WriteFileBytes(wav, WavFile(fields, SineSamples(fields, 1000.0, 0.5, 6000)));
    for (const SetupCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const HostRun run = RunHostIn(HostDirectory(c), {"--quiet", wav});
        EXPECT_EQ(run.nExit, c.nExit);
        EXPECT_EQ(Lines(run.err), c.err);
        EXPECT_EQ(run.out, "");
    }
}

// Without a loadable library the host says which file, in the system's
// words, and what to do when it is missing.
TEST_F(HostAppPluginTest, ALibraryThatCannotBeLoadedIsNamedWithTheReason)
{
    const struct {
        const char* pszName;
        const char* pszLibrary; // what Sonabar.dll holds; null for none
        const char* pszAdvice;
    } kCases[] = {
        {"missing", nullptr, "; put Sonabar.dll beside HostApp.exe"},
        {"not a library", "not a library\n", ""},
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
        const std::string start = "HostApp: cannot load " + directory + "Sonabar.dll: ";
        const std::string end = std::string(c.pszAdvice) + "\n";
        ASSERT_EQ(run.err.rfind(start, 0), 0u) << run.err;
        ASSERT_GT(run.err.size(), start.size() + end.size()) << run.err;
        EXPECT_EQ(run.err.substr(run.err.size() - end.size()), end) << run.err;
        // The reason, in words: neither a number nor a placeholder.
        const std::string reason = run.err.substr(start.size(), run.err.size() - start.size() - end.size());
        EXPECT_EQ(reason.find_first_of("%0123456789"), std::string::npos) << reason;
        EXPECT_NE(reason.find(' '), std::string::npos) << reason;
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
}

}
