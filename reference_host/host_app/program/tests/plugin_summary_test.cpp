/*
 * Checks the text PluginSummary makes from two sets of facts, those of the plug-in to be played
 * and those of the release's own file. The expected verdict follows the hashes: equal ones mean
 * the release's file, different ones another file, and a missing one on either side means that it
 * cannot be told.
 */
#include "reference_host/host_app/program/run_messages.h"

#include <gtest/gtest.h>

namespace {

// In order the path, the version and the SHA-256, as they come back in the expected text.
const PluginFacts kRelease = {"C:\\Sonabar-1.1.0-win32\\check\\Sonabar.dll", "1.1.0",
                              "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"};

// The file, its version and hash, and plainly whether it is this
// release's, which is the one beside the program.
TEST(PluginSummaryTest, SaysWhetherTheFileIsThisReleasesSonabarDll)
{
    // The path differs from the release's and the hash is the same, so the verdict cannot rest on
    // where the file lies.
    const PluginFacts same = {"D:\\Host\\Plugins\\Sonabar.dll", "1.1.0", kRelease.sha256};
    const PluginFacts other = {"D:\\Host\\Plugins\\Sonabar.dll", "1.0.2",
                               "1b4f0e9851971998e732078544c96b36c3d01cedf7caa332359d6f1d83567014"};
    // Has the hash of the other file, so the lack of a version changes the first line of the
    // summary and leaves the verdict as it was.
    const PluginFacts unversioned = {"D:\\Host\\Plugins\\Sonabar.dll", "", other.sha256};
    // The version equals the release's, yet without a hash that must not be enough to call the
    // file the release's.
    const PluginFacts unreadable = {"D:\\Host\\Plugins\\Sonabar.dll", "1.1.0", ""};
    // Keeps its path but has no hash; the expected message then says that there is no readable
    // file to compare with, and does not name the path.
    const PluginFacts noRelease = {"C:\\Sonabar-1.1.0-win32\\check\\Sonabar.dll", "", ""};
    const struct {
        const char* pszName;
        PluginFacts plugin;
        PluginFacts release;
        std::string summary;
    } kCases[] = {
        {"this release's", same, kRelease,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll, version 1.1.0\n"
         "plug-in SHA-256: 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n"
         "plug-in: this release's Sonabar.dll, the same bytes as C:\\Sonabar-1.1.0-win32\\check\\Sonabar.dll\n"},
        {"another file", other, kRelease,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll, version 1.0.2\n"
         "plug-in SHA-256: 1b4f0e9851971998e732078544c96b36c3d01cedf7caa332359d6f1d83567014\n"
         "plug-in: not this release's Sonabar.dll (that is C:\\Sonabar-1.1.0-win32\\check\\Sonabar.dll, SHA-256 "
         "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08); playing it all the same\n"},
        {"a file without a version", unversioned, kRelease,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll, no version information\n"
         "plug-in SHA-256: 1b4f0e9851971998e732078544c96b36c3d01cedf7caa332359d6f1d83567014\n"
         "plug-in: not this release's Sonabar.dll (that is C:\\Sonabar-1.1.0-win32\\check\\Sonabar.dll, SHA-256 "
         "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08); playing it all the same\n"},
        {"no Sonabar.dll beside the program", other, noRelease,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll, version 1.0.2\n"
         "plug-in SHA-256: 1b4f0e9851971998e732078544c96b36c3d01cedf7caa332359d6f1d83567014\n"
         "plug-in: whether this is this release's Sonabar.dll cannot be told: there is no readable Sonabar.dll "
         "beside HostApp.exe to compare it with\n"},
        {"a file that cannot be read", unreadable, kRelease,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll, version 1.1.0\n"
         "plug-in SHA-256: the file cannot be read\n"
         "plug-in: whether this is this release's Sonabar.dll cannot be told: its bytes cannot be read\n"},
    };
    // The whole text is compared, line ends included, so any change of wording has to be made here
    // too.
    for (const auto& c : kCases)
        EXPECT_EQ(PluginSummary(c.plugin, c.release), c.summary) << c.pszName;
}

}
