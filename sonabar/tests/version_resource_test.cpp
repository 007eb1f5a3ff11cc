// The version Sonabar.dll carries, read back as Windows reads it for the
// file's properties, against what release/version_label.sh says of the
// sources: the arguments after the DLL's path are its label, file version,
// flags and what changed ("" when nothing did).
#include "testing/win32_test_main/test_arguments.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <stdio.h>
#include <string>
#include <tuple>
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

const std::string& Label()
{
    return TestArgument(1);
}

const std::string& PrivateBuild()
{
    return TestArgument(4);
}

// The script's file version A.B.C.D as the fixed part's two words.
bool ParseFileVersion(const std::string& text, DWORD* pnMostSignificant, DWORD* pnLeastSignificant)
{
    unsigned int nParts[4] = {};
    char cAfter = 0;
    if (sscanf(text.c_str(), "%u.%u.%u.%u%c", &nParts[0], &nParts[1], &nParts[2], &nParts[3], &cAfter) != 4)
        return false;
    *pnMostSignificant = MAKELONG(nParts[1], nParts[0]);
    *pnLeastSignificant = MAKELONG(nParts[3], nParts[2]);
    return true;
}

// The script's flags, such as VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD, as bits.
DWORD ParseFlags(const std::string& text)
{
    if (text == "0")
        return 0;
    DWORD nFlags = 0;
    size_t nStart = 0;
    while (nStart <= text.size()) {
        const size_t nEnd = std::min(text.find('|', nStart), text.size());
        const std::string name = text.substr(nStart, nEnd - nStart);
        if (name == "VS_FF_PRERELEASE")
            nFlags |= VS_FF_PRERELEASE;
        else if (name == "VS_FF_PRIVATEBUILD")
            nFlags |= VS_FF_PRIVATEBUILD;
        else
            ADD_FAILURE() << "no such flag of the label script: " << name;
        nStart = nEnd + 1;
    }
    return nFlags;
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

TEST(SonabarVersion, FixedFileInfoIsWhatTheLabelScriptSays)
{
    std::vector<char> info = VersionInfo(SonabarPath());
    ASSERT_FALSE(info.empty()) << "no version resource in " << SonabarPath();
    UINT nLength = 0;
    const auto* pFixed = static_cast<const VS_FIXEDFILEINFO*>(Query(info, "\\", &nLength));
    ASSERT_TRUE(pFixed != nullptr && nLength == sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(pFixed->dwSignature, 0xFEEF04BDu);
    DWORD nMostSignificant = 0;
    DWORD nLeastSignificant = 0;
    ASSERT_TRUE(ParseFileVersion(TestArgument(2), &nMostSignificant, &nLeastSignificant)) << TestArgument(2);
    EXPECT_EQ(pFixed->dwFileVersionMS, nMostSignificant);
    EXPECT_EQ(pFixed->dwFileVersionLS, nLeastSignificant);
    EXPECT_EQ(pFixed->dwProductVersionMS, nMostSignificant);
    EXPECT_EQ(pFixed->dwProductVersionLS, nLeastSignificant);
    EXPECT_EQ(pFixed->dwFileFlagsMask, static_cast<DWORD>(VS_FFI_FILEFLAGSMASK));
    EXPECT_EQ(pFixed->dwFileFlags, ParseFlags(TestArgument(3)));
    EXPECT_EQ(pFixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(pFixed->dwFileType, static_cast<DWORD>(VFT_DLL));
}

// What a release is and what every other build is, whatever the script
// computed: a release X.Y.Z is X.Y.Z.0 with no flags; any other build is a
// pre-release numbered before the release its label leads to, whose fourth
// number is never 0, so that it equals no release, and a private build
// exactly when it says what changed.
TEST(SonabarVersion, FixedFileInfoKeepsReleasesApart)
{
    std::vector<char> info = VersionInfo(SonabarPath());
    ASSERT_FALSE(info.empty());
    const auto* pFixed = static_cast<const VS_FIXEDFILEINFO*>(Query(info, "\\"));
    ASSERT_TRUE(pFixed != nullptr);
    unsigned int nMajor = 0, nMinor = 0, nPatch = 0;
    ASSERT_EQ(sscanf(Label().c_str(), "%u.%u.%u", &nMajor, &nMinor, &nPatch), 3) << Label();
    const auto numbers = std::make_tuple(HIWORD(pFixed->dwFileVersionMS), LOWORD(pFixed->dwFileVersionMS),
                                         HIWORD(pFixed->dwFileVersionLS));
    const auto labelled = std::make_tuple(nMajor, nMinor, nPatch);
    if (Label().find('-') == std::string::npos) {
        EXPECT_TRUE(numbers == labelled) << "a release's file version is its own";
        EXPECT_EQ(LOWORD(pFixed->dwFileVersionLS), 0u);
        EXPECT_EQ(pFixed->dwFileFlags, 0u) << "a release is no debug, pre-release or private build";
    } else {
        EXPECT_TRUE(numbers < labelled) << "a pre-release is numbered before the release it leads to";
        EXPECT_NE(LOWORD(pFixed->dwFileVersionLS), 0u) << "a build that is no release has the number of none";
        EXPECT_EQ(pFixed->dwFileFlags & ~static_cast<DWORD>(VS_FF_PRIVATEBUILD), static_cast<DWORD>(VS_FF_PRERELEASE));
        EXPECT_EQ((pFixed->dwFileFlags & VS_FF_PRIVATEBUILD) != 0, !PrivateBuild().empty());
    }
}

TEST(SonabarVersion, StringsAreInTheTableTheTranslationNames)
{
    std::vector<char> info = VersionInfo(SonabarPath());
    ASSERT_FALSE(info.empty());
    UINT nLength = 0;
    const auto* pTranslation = static_cast<const WORD*>(Query(info, "\\VarFileInfo\\Translation", &nLength));
    ASSERT_TRUE(pTranslation != nullptr && nLength == 2 * sizeof(WORD));
    EXPECT_EQ(pTranslation[0], 0x0409) << "U.S. English";
    EXPECT_EQ(pTranslation[1], 1200) << "Unicode";

    const struct {
        const char* pszName;
        std::string value;
    } kStrings[] = {
        {"FileVersion", Label()},
        {"ProductVersion", Label()},
        {"PrivateBuild", PrivateBuild().empty() ? "(none)" : PrivateBuild()},
        {"ProductName", "Sonabar"},
        {"InternalName", "Sonabar"},
        {"OriginalFilename", "Sonabar.dll"},
        {"FileDescription", "Sonabar spectrum plug-in"},
        {"CompanyName", "The Sonabar developers"},
        {"LegalCopyright", "Copyright (c) 2026 The Sonabar developers; zlib licence"},
    };
    for (const auto& string : kStrings) {
        const std::string path = std::string("\\StringFileInfo\\040904B0\\") + string.pszName;
        const char* pszValue = static_cast<const char*>(Query(info, path.c_str()));
        EXPECT_EQ(pszValue ? std::string(pszValue) : "(none)", string.value) << string.pszName;
    }
}

}
