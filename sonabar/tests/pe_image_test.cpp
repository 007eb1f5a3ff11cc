// The built DLL as a host's loader sees it: its file's headers and tables,
// and the stack its one export leaves behind.
#include "testing/pe_image/pe_image.h"
#include "sonabar/tests/stack_check.h"
#include "testing/win32_test_main/test_arguments.h"

#include "testing/host_doubles/recording_int_array.h"
#include "testing/sonabar_loading/sonabar_loading.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <imagehlp.h>
#include <psapi.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace {

const std::string& SonabarPath()
{
    return TestArgument(0);
}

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

// The file names of the modules in this process, in lower case.
std::set<std::string> LoadedModules()
{
    HMODULE modules[1024];
    DWORD cbNeeded = 0;
    EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &cbNeeded);
    std::set<std::string> names;
    for (DWORD i = 0; i < cbNeeded / sizeof(HMODULE) && i < 1024; ++i) {
        char szPath[MAX_PATH];
        const DWORD nLength = GetModuleFileNameA(modules[i], szPath, MAX_PATH);
        const std::string path(szPath, nLength);
        names.insert(Lower(path.substr(path.find_last_of("\\/") + 1)));
    }
    return names;
}

PeImage ReadSonabarImage()
{
    PeImage image;
    EXPECT_TRUE(ReadPeImage(ReadFile(SonabarPath()), &image)) << SonabarPath() << " is no PE image";
    return image;
}

TEST(SonabarImage, ImageIsA32BitDllExportingOnlyGetFFTSp)
{
    const PeImage image = ReadSonabarImage();
    EXPECT_EQ(image.nMachine, IMAGE_FILE_MACHINE_I386);
    EXPECT_TRUE(image.nCharacteristics & IMAGE_FILE_DLL);
    EXPECT_EQ(image.nExportedFunctions, 1u);
    EXPECT_EQ(image.exportNames, std::vector<std::string>{"GetFFTSp"});
}

// Where tools read a module's version without its resource; the patch
// level has no place there.
TEST(SonabarImage, ImageVersionIsTheProjectsMajorAndMinor)
{
    const PeImage image = ReadSonabarImage();
    EXPECT_EQ(image.nMajorImageVersion, SONABAR_VERSION_MAJOR);
    EXPECT_EQ(image.nMinorImageVersion, SONABAR_VERSION_MINOR);
}

TEST(SonabarImage, OsAndSubsystemVersionsAreTheOldestWindowsItRunsOn)
{
    const PeImage image = ReadSonabarImage();
    EXPECT_EQ(image.nMajorOsVersion, SONABAR_OLDEST_WINDOWS_MAJOR);
    EXPECT_EQ(image.nMinorOsVersion, SONABAR_OLDEST_WINDOWS_MINOR);
    EXPECT_EQ(image.nMajorSubsystemVersion, SONABAR_OLDEST_WINDOWS_MAJOR);
    EXPECT_EQ(image.nMinorSubsystemVersion, SONABAR_OLDEST_WINDOWS_MINOR);
}

// The calls the library makes and nothing a runtime would bring.
TEST(SonabarImage, ImportsExactlyTheKernelCallsTheLibraryMakes)
{
    std::map<std::string, std::vector<std::string>> imports = ReadSonabarImage().imports;
    for (auto& module : imports)
        std::sort(module.second.begin(), module.second.end());
    const std::map<std::string, std::vector<std::string>> expected = {
        {"KERNEL32.dll",
         {"GetModuleHandleA", "GetProcAddress", "GetProcessHeap", "HeapAlloc", "HeapFree", "OutputDebugStringA"}},
    };
    EXPECT_EQ(imports, expected);
}

TEST(SonabarImage, HeaderFlagsAreThoseOfAGuestInAnotherProcess)
{
    const PeImage image = ReadSonabarImage();
    // Relocatable, no executable data, and no exception handlers to register.
    EXPECT_EQ(image.nDllCharacteristics, IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE | IMAGE_DLLCHARACTERISTICS_NX_COMPAT |
                                             IMAGE_DLLCHARACTERISTICS_NO_SEH);
    EXPECT_FALSE(image.nCharacteristics & IMAGE_FILE_RELOCS_STRIPPED);
    EXPECT_GT(image.nBaseRelocations, 0u);
    // Symbols live in the PDB; a COFF symbol table only makes the file big.
    EXPECT_EQ(image.nSymbolTable, 0u);
    EXPECT_EQ(image.nSymbols, 0u);
}

TEST(SonabarImage, ChecksumIsTheOneWindowsComputes)
{
    DWORD nInHeader = 0, nComputed = 0;
    ASSERT_EQ(MapFileAndCheckSumA(SonabarPath().c_str(), &nInHeader, &nComputed), static_cast<DWORD>(CHECKSUM_SUCCESS));
    EXPECT_NE(nInHeader, 0u);
    EXPECT_EQ(nInHeader, nComputed);
}

// No TLS and no C runtime's tables (.CRT, .tls, .bss of its state, unwind
// information): only code, constants, the debug directory's record, the
// library's two globals, the version resource and the relocations.
TEST(SonabarImage, SectionsAreOnlyTheLibrarysAndNoneIsWritableCode)
{
    const PeImage image = ReadSonabarImage();
    EXPECT_EQ(image.nTlsDirectory, 0u);
    std::vector<std::string> names;
    for (const PeSection& section : image.sections) {
        names.push_back(section.name);
        const bool bWritable = section.nCharacteristics & IMAGE_SCN_MEM_WRITE;
        EXPECT_FALSE(bWritable && (section.nCharacteristics & IMAGE_SCN_MEM_EXECUTE)) << section.name;
        if (section.name == ".rsrc") {
            EXPECT_FALSE(bWritable) << "the resources are writable";
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{".text", ".rdata", ".buildid", ".data", ".rsrc", ".reloc"}));
}

// mov eax, TRUE; ret 12: the loader's call returns at once, at load and at
// unload alike.
TEST(SonabarImage, EntryPointOnlyReturnsTrue)
{
    const std::vector<uint8_t> entry = ReadSonabarImage().entryCode;
    const std::vector<uint8_t> returnTrue = {0xB8, 0x01, 0x00, 0x00, 0x00, 0xC2, 0x0C, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(entry.begin(), entry.begin() + returnTrue.size()), returnTrue);
}

TEST(SonabarImage, LoadingBringsNoOtherModuleIntoTheProcess)
{
    const std::string name = Lower(SonabarPath().substr(SonabarPath().find_last_of("\\/") + 1));
    ASSERT_TRUE(GetModuleHandleA(name.c_str()) == nullptr);
    const std::set<std::string> before = LoadedModules();
    HMODULE hSonabar = LoadLibraryA(SonabarPath().c_str());
    ASSERT_TRUE(hSonabar != nullptr);
    std::set<std::string> added;
    for (const std::string& module : LoadedModules())
        if (!before.count(module))
            added.insert(module);
    FreeLibrary(hSonabar);
    EXPECT_EQ(added, std::set<std::string>{name});
    EXPECT_EQ(LoadedModules(), before);
}

// A Windows debugger finds the symbols by the PDB's name, GUID and age in a
// CodeView record; the Repro entry says the header's time stamp is a hash.
TEST(SonabarImage, DebugDirectoryNamesThePdbByNameOnly)
{
    const std::vector<PeDebugEntry> entries = ReadSonabarImage().debugEntries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].nType, static_cast<uint32_t>(IMAGE_DEBUG_TYPE_CODEVIEW));
    EXPECT_TRUE(entries[0].bRsds) << "no RSDS record";
    EXPECT_EQ(entries[0].pdbName, "Sonabar.pdb");
    EXPECT_GE(entries[0].nAge, 1u);
    EXPECT_NE(std::vector<uint8_t>(entries[0].guid, entries[0].guid + 16), std::vector<uint8_t>(16, 0));
    EXPECT_EQ(entries[1].nType, 16u) << "IMAGE_DEBUG_TYPE_REPRO";
}

TEST(SonabarImage, GetFFTSpRemovesItsSixteenBytesOfArguments)
{
    // No module named Tonewerk is loaded, so the call finds no transform; with
    // no samples and no bands it then has nothing to read or write.
    ASSERT_TRUE(GetModuleHandleA("Tonewerk") == nullptr);
    const LoadedSonabar sonabar = LoadSonabar(SonabarPath());
    const PFN_GetFFTSp pfnGetFFTSp = sonabar.pfnGetFFTSp;
    ASSERT_TRUE(pfnGetFFTSp != nullptr);

    std::vector<std::string> log;
    RecordingIntArray array({7, 7, 7, 7}, log);
    EXPECT_EQ(StackBytesRemovedByCall(pfnGetFFTSp, nullptr, &array, 0, 0), 16);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(array.Values(), (std::vector<int32_t>{7, 7, 7, 7}));
    FreeLibrary(sonabar.hModule);
}

}
