#include "reference_host/host_app/program/run_messages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const ReleaseSonabar kRelease = {"1.1.0", "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"};
const std::string kOtherSha256 = "1b4f0e9851971998e732078544c96b36c3d01cedf7caa332359d6f1d83567014";

PluginFacts Plugin(const std::string& version, const std::string& sha256, const std::string& readError = "")
{
    PluginFacts plugin;
    plugin.path = "D:\\Host\\Plugins\\Sonabar.dll";
    plugin.version = version;
    plugin.sha256 = sha256;
    plugin.readError = readError;
    return plugin;
}

// The file, its version and hash, and plainly whether it is this
// release's: the same bytes as the DLL this release's build linked,
// whatever its version says.
TEST(PluginSummaryTest, SaysWhetherTheFileIsThisReleasesSonabarDll)
{
    PluginFacts missing = Plugin("", "");
    missing.problem = "No such file or directory";
    const struct {
        const char* pszName;
        PluginFacts plugin;
        PluginVerdict verdict;
        std::string summary;
    } kCases[] = {
        {"this release's", Plugin("1.1.0", kRelease.sha256), PluginVerdict::kThisRelease,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll\n"
         "  version 1.1.0, SHA-256\n"
         "  9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n"
         "  this release's Sonabar.dll\n"},
        {"another file", Plugin("1.0.2", kOtherSha256), PluginVerdict::kOtherFile,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll\n"
         "  version 1.0.2, SHA-256\n"
         "  1b4f0e9851971998e732078544c96b36c3d01cedf7caa332359d6f1d83567014\n"
         "  not this release's Sonabar.dll, which is\n"
         "  version 1.1.0, SHA-256\n"
         "  9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n"},
        {"another file that says it is this release", Plugin("1.1.0", kOtherSha256), PluginVerdict::kOtherFile,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll\n"
         "  version 1.1.0, SHA-256\n"
         "  1b4f0e9851971998e732078544c96b36c3d01cedf7caa332359d6f1d83567014\n"
         "  not this release's Sonabar.dll, which is\n"
         "  version 1.1.0, SHA-256\n"
         "  9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n"},
        {"a file without a version", Plugin("", kOtherSha256), PluginVerdict::kOtherFile,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll\n"
         "  no version information, SHA-256\n"
         "  1b4f0e9851971998e732078544c96b36c3d01cedf7caa332359d6f1d83567014\n"
         "  not this release's Sonabar.dll, which is\n"
         "  version 1.1.0, SHA-256\n"
         "  9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n"},
        {"a file that cannot be read", Plugin("1.1.0", "", "Sharing violation"), PluginVerdict::kNotKnown,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll\n"
         "  version 1.1.0, SHA-256 unknown\n"
         "  cannot read the file: Sharing violation\n"
         "  not known to be this release's Sonabar.dll\n"},
        {"a file that cannot be the library", missing, PluginVerdict::kNotKnown,
         "plug-in: D:\\Host\\Plugins\\Sonabar.dll\n  No such file or directory\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(VerdictOn(c.plugin, kRelease.sha256), c.verdict);
        EXPECT_EQ(PluginSummary(c.plugin, kRelease), c.summary);
    }
}

// Every line within 79 columns for a path of 40 characters and a version
// label as long as a development build's.
TEST(PluginSummaryTest, EachLineFits79Columns)
{
    const ReleaseSonabar release = {"1.2.0-dev.14+g1a2b3c4", kRelease.sha256};
    for (const PluginFacts& plugin :
         {Plugin("1.2.0-dev.14+g1a2b3c4", kRelease.sha256), Plugin("1.0.2-dev.140+g1a2b3c4", kOtherSha256),
          Plugin("1.2.0-dev.14+g1a2b3c4", "", "Access denied")}) {
        PluginFacts atLength = plugin;
        atLength.path = "C:\\Program Files\\Host\\Plugin\\Sonabar.dll";
        ASSERT_EQ(atLength.path.size(), 40u);
        const std::string summary = PluginSummary(atLength, release);
        size_t nStart = 0;
        for (size_t nEnd; (nEnd = summary.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
            EXPECT_LE(nEnd - nStart, 79u) << summary.substr(nStart, nEnd - nStart);
        EXPECT_EQ(nStart, summary.size());
    }
}

}
