// The built DLL as a host's loader sees it: its file's headers and tables,
// and the stack its one export leaves behind.
#include "pe_image.h"
#include "stack_check.h"
#include "test_arguments.h"

#include "recording_int_array.h"
#include "module_loading.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

const std::string& SonabarPath() { return TestArgument(0); }

std::string ReadFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return tolower(c); });
    return text;
}

TEST(SonabarImage, ImageIsA32BitDllExportingOnlyGetFFTSp)
{
    PeImage image;
    ASSERT_TRUE(ReadPeImage(ReadFile(SonabarPath()), &image));
    EXPECT_EQ(image.nMachine, IMAGE_FILE_MACHINE_I386);
    EXPECT_TRUE(image.nCharacteristics & IMAGE_FILE_DLL);
    EXPECT_EQ(image.nExportedFunctions, 1u);
    EXPECT_EQ(image.exportNames, std::vector<std::string>{"GetFFTSp"});
}

// Where tools read a module's version without its resource; the patch
// level has no place there.
TEST(SonabarImage, ImageVersionIsTheProjectsMajorAndMinor)
{
    PeImage image;
    ASSERT_TRUE(ReadPeImage(ReadFile(SonabarPath()), &image));
    EXPECT_EQ(image.nMajorImageVersion, SONABAR_VERSION_MAJOR);
    EXPECT_EQ(image.nMinorImageVersion, SONABAR_VERSION_MINOR);
}

TEST(SonabarImage, ImageImportsOnlyFromTheKernelAndCRuntime)
{
    PeImage image;
    ASSERT_TRUE(ReadPeImage(ReadFile(SonabarPath()), &image));
    EXPECT_TRUE(!image.importedModules.empty());
    std::vector<std::string> others;
    for (const std::string& module : image.importedModules)
        if (Lower(module) != "kernel32.dll" && Lower(module) != "msvcrt.dll")
            others.push_back(module);
    EXPECT_EQ(others, std::vector<std::string>{});
}

TEST(SonabarImage, GetFFTSpRemovesItsSixteenBytesOfArguments)
{
    // No module named Tonewerk is loaded, so the call finds no transform; with
    // no samples and no bands it then has nothing to read or write.
    ASSERT_TRUE(GetModuleHandleA("Tonewerk") == nullptr);
    HMODULE hSonabar = LoadLibraryA(SonabarPath().c_str());
    ASSERT_TRUE(hSonabar != nullptr);
    PFN_GetFFTSp pfnGetFFTSp = FindGetFFTSp(hSonabar);
    ASSERT_TRUE(pfnGetFFTSp != nullptr);

    std::vector<std::string> log;
    RecordingIntArray array({7, 7, 7, 7}, log);
    EXPECT_EQ(StackBytesRemovedByCall(pfnGetFFTSp, nullptr, &array, 0, 0), 16);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(array.Values(), (std::vector<int32_t>{7, 7, 7, 7}));
    FreeLibrary(hSonabar);
}

}
