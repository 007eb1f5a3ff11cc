// The version Sonabar.dll carries, read back as Windows reads it for the
// file's properties, against the project's version it was built with.
#include "sonabar/tests/test_arguments.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Reads the version block of the DLL named by the first test argument and looks values up in it by
// path. VersionInfo copies the block out of the file into a vector, and Query returns pointers
// into that vector, so it must outlive them and stay unchanged. One test checks the binary fixed
// record; the other checks the translation pair, then the strings filed under it.
const std::string& SonabarPath()
{
    return TestArgument(0);
}

std::vector<char> VersionInfo(const std::string& path)
{
    DWORD nHandle = 0;
    // The size is 0 on failure, so a missing file or resource gives an empty vector and the read
    // below is skipped.
    std::vector<char> info(GetFileVersionInfoSizeA(path.c_str(), &nHandle));
    if (info.empty() || !GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()))
        info.clear();
    return info;
}

// The value at pszPath in the version information, or null.
const void* Query(std::vector<char>& info, const char* pszPath, UINT* pnLength = nullptr)
{
    void* pValue = nullptr;
    UINT nLength = 0;
    // Callers assert that info is not empty first, since data() of an empty vector may be null.
    if (!VerQueryValueA(info.data(), pszPath, &pValue, &nLength))
        return nullptr;
    if (pnLength)
        *pnLength = nLength;
    return pValue;
}

TEST(SonabarVersion, FixedFileInfoIsTheProjectVersionOfADll)
{
    std::vector<char> info = VersionInfo(SonabarPath());
    ASSERT_FALSE(info.empty()) << "no version resource in " << SonabarPath();
    UINT nLength = 0;
    const auto* pFixed = static_cast<const VS_FIXEDFILEINFO*>(Query(info, "\\", &nLength));
    ASSERT_TRUE(pFixed != nullptr && nLength == sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(pFixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG takes the low word first, hence minor before major: 2.5 would give 0x00020005.
    const DWORD nMostSignificant = MAKELONG(SONABAR_VERSION_MINOR, SONABAR_VERSION_MAJOR);
    const DWORD nLeastSignificant = MAKELONG(0, SONABAR_VERSION_PATCH);
    EXPECT_EQ(pFixed->dwFileVersionMS, nMostSignificant);
    EXPECT_EQ(pFixed->dwFileVersionLS, nLeastSignificant);
    EXPECT_EQ(pFixed->dwProductVersionMS, nMostSignificant);
    EXPECT_EQ(pFixed->dwProductVersionLS, nLeastSignificant);
    // Only the bits set in the mask are valid, so others are ignored.
    EXPECT_EQ(pFixed->dwFileFlags & pFixed->dwFileFlagsMask, 0u)
        << "a release is no debug, pre-release or patched build";
    EXPECT_EQ(pFixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(pFixed->dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST(SonabarVersion, StringsAreInTheTableTheTranslationNames)
{
    std::vector<char> info = VersionInfo(SonabarPath());
    ASSERT_FALSE(info.empty());
    UINT nLength = 0;
    const auto* pTranslation = static_cast<const WORD*>(Query(info, "\\VarFileInfo\\Translation", &nLength));
    // The length is in bytes; two WORDs are exactly one language and code page pair.
    ASSERT_TRUE(pTranslation != nullptr && nLength == 2 * sizeof(WORD));
    EXPECT_EQ(pTranslation[0], 0x0409) << "U.S. English";
    EXPECT_EQ(pTranslation[1], 1200) << "Unicode";

    const struct {
        const char* pszName;
        std::string value;
    } kStrings[] = {
        {"FileVersion", SONABAR_VERSION},
        {"ProductVersion", SONABAR_VERSION},
        {"ProductName", "Sonabar"},
        {"InternalName", "Sonabar"},
        {"OriginalFilename", "Sonabar.dll"},
        {"FileDescription", "Sonabar spectrum plug-in"},
        {"CompanyName", "The Sonabar developers"},
        {"LegalCopyright", "Copyright (c) 2026 The Sonabar developers; zlib licence"},
    };
    for (const auto& string : kStrings) {
        // The table's name is that pair in hex: 0x0409, then 1200 = 0x04B0.
        const std::string path = std::string("\\StringFileInfo\\040904B0\\") + string.pszName;
        const char* pszValue = static_cast<const char*>(Query(info, path.c_str()));
        // A std::string must not be built from null, so a missing value compares as "(none)".
        EXPECT_EQ(pszValue ? std::string(pszValue) : "(none)", string.value) << string.pszName;
    }
}

}
