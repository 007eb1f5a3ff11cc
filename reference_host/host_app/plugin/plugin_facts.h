// A Sonabar.dll as the host names it to the user, and whether it is this
// release's: the same bytes as the Sonabar.dll the release's build linked,
// whose SHA-256 HostApp.exe carries.
#ifndef REFERENCE_HOST_HOST_APP_PLUGIN_PLUGIN_FACTS_H
#define REFERENCE_HOST_HOST_APP_PLUGIN_PLUGIN_FACTS_H

#include <string>

struct PluginFacts {
    std::string path;
    std::string problem; // why it cannot be a Sonabar.dll, if it is plain from the file
    std::string version; // empty when the file carries none
    std::string sha256; // empty when its bytes cannot be read
    std::string readError; // why they cannot
};

enum class PluginVerdict {
    kThisRelease,
    kOtherFile,
    kNotKnown, // its bytes cannot be read
};

inline PluginVerdict VerdictOn(const PluginFacts& plugin, const std::string& releaseSha256)
{
    if (plugin.sha256.empty())
        return PluginVerdict::kNotKnown;
    return plugin.sha256 == releaseSha256 ? PluginVerdict::kThisRelease : PluginVerdict::kOtherFile;
}

#endif
