#include "reference_host/host_app/program/run_messages.h"

std::string ConversionHint(const std::string& soundFile, const std::string& program)
{
    const std::string play = " -f wav - | " + program + " -";
    if (soundFile == "-")
        return "play it through ffmpeg or sox on the way in, as in ... | ffmpeg -i -" + play;
    const std::string quoted = "\"" + soundFile + "\"";
    return "play it through sox or ffmpeg into standard input: sox " + quoted + " -t wav - | " + program + " -, " +
           "or ffmpeg -i " + quoted + play;
}

std::string ConsoleInputText(const std::string& program)
{
    return "standard input is a terminal, not a sound file: pipe one into it, as in sox song.flac -t wav - | " +
           program + " -";
}

std::string PluginSummary(const PluginFacts& plugin, const ReleaseSonabar& release)
{
    // The SHA-256 alone takes 64 of a console's 80 columns: each fact on a
    // line of its own.
    std::string lines = "plug-in: " + plugin.path;
    if (!plugin.problem.empty())
        return lines + ": " + plugin.problem + "\n";
    lines += "\n  " + (plugin.version.empty() ? "no version information" : "version " + plugin.version);
    switch (VerdictOn(plugin, release.sha256)) {
    case PluginVerdict::kThisRelease:
        return lines + ", SHA-256\n  " + plugin.sha256 + "\n  this release's Sonabar.dll\n";
    case PluginVerdict::kOtherFile:
        return lines + ", SHA-256\n  " + plugin.sha256 + "\n  not this release's Sonabar.dll, which is\n  version " +
               release.version + ", SHA-256\n  " + release.sha256 + "\n";
    case PluginVerdict::kNotKnown:
        break;
    }
    return lines + ", SHA-256 unknown\n  cannot read the file: " + plugin.readError +
           "\n  not known to be this release's Sonabar.dll\n";
}
