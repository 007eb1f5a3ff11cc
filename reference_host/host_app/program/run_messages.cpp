/*
 * Builds the text of messages and leaves the printing to its callers. Both pieces of advice end in
 * a pipe into program with "-", the name OpenInput takes for standard input. PluginSummary opens
 * no file: it judges only by the paths, versions and hashes handed to it.
 */
#include "reference_host/host_app/program/run_messages.h"

std::string ConversionHint(const std::string& soundFile, const std::string& program)
{
    const std::string play = " -f wav - | " + program + " -";
    if (soundFile == "-")
        return "play it through ffmpeg or sox on the way in, as in ... | ffmpeg -i -" + play;
    // Quoted so that a name with spaces, such as my song.flac, stays one argument when the command
    // is pasted.
    const std::string quoted = "\"" + soundFile + "\"";
    return "play it through sox or ffmpeg into standard input: sox " + quoted + " -t wav - | " + program + " -, " +
           "or ffmpeg -i " + quoted + play;
}

std::string ConsoleInputText(const std::string& program)
{
    return "standard input is a terminal, not a sound file: pipe one into it, as in sox song.flac -t wav - | " +
           program + " -";
}

std::string PluginSummary(const PluginFacts& plugin, const PluginFacts& release)
{
    std::string lines = "plug-in: " + plugin.path + ", " +
                        (plugin.version.empty() ? "no version information" : "version " + plugin.version) + "\n" +
                        "plug-in SHA-256: " + (plugin.sha256.empty() ? "the file cannot be read" : plugin.sha256) +
                        "\n";
    const std::string unknown = "plug-in: whether this is this release's Sonabar.dll cannot be told: ";
    // Both hashes must be known to be non-empty before they are compared: two unreadable files
    // would otherwise count as the same bytes.
    if (plugin.sha256.empty())
        return lines + unknown + "its bytes cannot be read\n";
    if (release.sha256.empty())
        return lines + unknown + "there is no readable Sonabar.dll beside HostApp.exe to compare it with\n";
    if (plugin.sha256 == release.sha256)
        return lines + "plug-in: this release's Sonabar.dll, the same bytes as " + release.path + "\n";
    return lines + "plug-in: not this release's Sonabar.dll (that is " + release.path + ", SHA-256 " + release.sha256 +
           "); playing it all the same\n";
}
