#include "reference_host/host_app/program/run_messages.h"

#include "reference_host/host_app/terminal/display_text.h"
#include "reference_host/host_app/terminal/message_lines.h"
#include "reference_host/host_app/text/count_text.h"

namespace {

// Whether a line of a message fits, with the blanks that lead it.
bool FitsInALine(const std::string& line)
{
    return DisplayWidth("  " + line) <= kMostColumns;
}

std::string InputName(const std::string& soundFile)
{
    return soundFile == "-" ? "the stream" : "the file";
}

}

std::string SoundName(const std::string& soundFile)
{
    return soundFile == "-" ? "standard input" : soundFile;
}

std::string ConversionHint(const std::string& soundFile, const std::string& program)
{
    const std::string play = " -f wav - | " + program + " -";
    if (soundFile == "-")
        return "play it through ffmpeg or sox on the way in, as in\n... | ffmpeg -i -" + play;
    // Each command on a line of its own, to be pasted as it is; where the
    // path makes one too wide, FILE stands for it.
    const std::string quoted = "\"" + soundFile + "\"";
    const std::string ffmpeg = "ffmpeg -i " + quoted + play;
    const bool bPathFits = FitsInALine(ffmpeg);
    const std::string file = bPathFits ? quoted : "FILE";
    return std::string("play it through sox or ffmpeg into standard input") + (bPathFits ? ":" : ", FILE its path:") +
           "\nsox " + file + " -t wav - | " + program + " -\nffmpeg -i " + file + play;
}

std::string ConsoleInputText(const std::string& program)
{
    return "standard input is a console, not a sound file: pipe one into it, as in\nsox song.flac -t wav - | " +
           program + " -";
}

std::string SoundErrorText(const std::string& soundFile, const std::string& error, bool bOtherFormat,
                           const std::string& program)
{
    return SoundName(soundFile) + ": " + error + (bOtherFormat ? "\n" + ConversionHint(soundFile, program) : "");
}

std::string IsADirectoryText(const std::string& path)
{
    return path + ": is a directory, not a sound file";
}

std::string CannotOpenText(const std::string& path, const std::string& reason)
{
    return path + ": cannot open: " + reason;
}

std::string NoTransformText()
{
    return "no Tonewerk.dll beside HostApp.exe: playing without the transform";
}

std::string OutputName(const std::string& path)
{
    return path == "-" ? "standard output" : path;
}

std::string CannotWriteText(const std::string& name, const std::string& reason)
{
    return name + ": cannot write: " + reason;
}

std::string NoSamplesText(const std::string& soundFile)
{
    return SoundName(soundFile) + ": no samples: " + InputName(soundFile) + " ends where its data chunk begins";
}

std::string TruncatedText(const std::string& soundFile, uint64_t nClaimedFrames, uint64_t nFramesRead)
{
    return SoundName(soundFile) + ": the data chunk claims " + CountText(nClaimedFrames, "frame", "frames") + " but " +
           InputName(soundFile) + " holds " + std::to_string(nFramesRead) + "; played those";
}

std::string PluginSummary(const PluginFacts& plugin, const ReleaseSonabar& release)
{
    // The path stands whole on the first line, for the user to copy; each
    // fact after it on a line of its own, as the SHA-256 alone takes 64
    // columns, and laid out, as Windows' words can be long.
    const std::string path = "plug-in: " + plugin.path + "\n";
    if (!plugin.problem.empty())
        return path + MessageLines("  ", plugin.problem + "\n");
    std::string facts = plugin.version.empty() ? "no version information" : "version " + plugin.version;
    switch (VerdictOn(plugin, release.sha256)) {
    case PluginVerdict::kThisRelease:
        facts += ", SHA-256\n" + plugin.sha256 + "\nthis release's Sonabar.dll\n";
        break;
    case PluginVerdict::kOtherFile:
        facts += ", SHA-256\n" + plugin.sha256 + "\nnot this release's Sonabar.dll, which is\nversion " +
                 release.version + ", SHA-256\n" + release.sha256 + "\n";
        break;
    case PluginVerdict::kNotKnown:
        facts += ", SHA-256 unknown\ncannot read the file: " + plugin.readError +
                 "\nnot known to be this release's Sonabar.dll\n";
        break;
    }
    // Each fact laid out alone, as MessageLines breaks only a first line.
    std::string lines = path;
    for (size_t nStart = 0, nEnd; (nEnd = facts.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
        lines += MessageLines("  ", facts.substr(nStart, nEnd + 1 - nStart));
    return lines;
}
