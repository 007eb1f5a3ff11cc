#include "reference_host/host_app/program/options.h"

#include <ctype.h>
#include <errno.h>
#include <stdlib.h>

#include <map>

namespace {

// UsageText spells both limits out as 8 and 1048576, so a change here needs one there.
const int32_t kMinBlock = 8;
const int32_t kMaxBlock = 1 << 20;

// A whole decimal number in [nMin, nMax], nothing before or after it.
bool ParseInteger(const std::string& text, long nMin, long nMax, int32_t& nValue)
{
    // strtol would skip leading white space and read empty text as 0 with the end reached, so both
    // are refused beforehand. A leading sign is accepted.
    if (text.empty() || isspace(static_cast<unsigned char>(text[0])))
        return false;
    char* pEnd = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would look
    // like a new one.
    errno = 0;
    const long nParsed = strtol(text.c_str(), &pEnd, 10);
    // The end pointer catches trailing text: 12x stops at the x.
    if (errno != 0 || *pEnd != '\0' || nParsed < nMin || nParsed > nMax)
        return false;
    // The callers' limits all fit in 32 bits, so the cast loses nothing.
    nValue = static_cast<int32_t>(nParsed);
    return true;
}

bool ParseRange(const std::string& text, LevelRange& range)
{
    // The split is at the first colon, so 1:2:3 leaves 2:3 as the high end, which ParseInteger
    // refuses.
    const size_t nColon = text.find(':');
    if (nColon == std::string::npos)
        return false;
    LevelRange parsed;
    if (!ParseInteger(text.substr(0, nColon), -100000, 100000, parsed.nLow) ||
        !ParseInteger(text.substr(nColon + 1), -100000, 100000, parsed.nHigh) || parsed.nLow >= parsed.nHigh)
        return false;
    range = parsed;
    return true;
}

bool IsPowerOfTwo(int32_t n)
{
    // n & (n - 1) clears the lowest set bit: 4096 & 4095 is 0, while 6 & 5 leaves 4. Zero would
    // pass that test too, hence n > 0.
    return n > 0 && (n & (n - 1)) == 0;
}

bool TakesFileName(const std::string& arg)
{
    return arg == "--png" || arg == "--csv" || arg == "--dll";
}

bool Fail(std::string& error, const std::string& what)
{
    error = what;
    return false;
}

// Reads the values of the options that take one, --block before --bands,
// whose most is a quarter of it.
bool ReadValues(const std::map<std::string, std::string>& values, Options& parsed, std::string& error)
{
    for (const auto& option : values) {
        const std::string& arg = option.first;
        const std::string& value = option.second;
        const std::string bad = arg + " " + value + ": ";
        if (arg == "--block" &&
            (!ParseInteger(value, kMinBlock, kMaxBlock, parsed.nBlock) || !IsPowerOfTwo(parsed.nBlock)))
            return Fail(error, bad + "must be a power of two from " + std::to_string(kMinBlock) + " to " +
                                   std::to_string(kMaxBlock));
        if (arg == "--range" && !ParseRange(value, parsed.range))
            return Fail(error, bad + "must be two whole numbers LO:HI with LO below HI");
        if (arg == "--png" && value == "-")
            return Fail(error, "--png -: the picture cannot go to standard output");
        if (arg == "--dll" && value == "-")
            return Fail(error, "--dll -: a library cannot be loaded from standard input");
        if (TakesFileName(arg) && value.empty())
            return Fail(error, arg + " needs a file name");
        if (arg == "--png")
            parsed.pngFile = value;
        if (arg == "--csv")
            parsed.csvFile = value;
        if (arg == "--dll")
            parsed.dllFile = value;
    }
    // One bin per band at most: the library reports bins, a quarter of the samples.
    const int32_t nMostBands = parsed.nBlock / 4;
    const auto bands = values.find("--bands");
    if (bands == values.end()) {
        if (parsed.nBands <= nMostBands)
            return true;
        return Fail(error, "--block " + std::to_string(parsed.nBlock) + " takes at most " + std::to_string(nMostBands) +
                               " bands, not the default " + std::to_string(parsed.nBands) + ": add --bands " +
                               std::to_string(nMostBands));
    }
    if (ParseInteger(bands->second, 1, nMostBands, parsed.nBands))
        return true;
    return Fail(error, "--bands " + bands->second + ": must be 1 to " + std::to_string(nMostBands) + ", a quarter of " +
                           (values.count("--block") ? "" : "the default ") + "--block " +
                           std::to_string(parsed.nBlock));
}

}

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error)
{
    Options parsed;
    std::map<std::string, std::string> values;
    bool bOptionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // --option=value is --option value.
        std::string inlineValue;
        bool bInlineValue = false;
        const size_t nEquals = arg.find('=');
        // Splitting at the first equals sign lets --csv=a=b.csv name a=b.csv. A sound file such as
        // a=b.wav does not begin with -- and stays whole, as does whatever follows a bare --.
        if (!bOptionsEnded && arg.rfind("--", 0) == 0 && nEquals != std::string::npos) {
            inlineValue = arg.substr(nEquals + 1);
            arg = arg.substr(0, nEquals);
            bInlineValue = true;
        }
        const bool bTakesValue = arg == "--bands" || arg == "--block" || arg == "--range" || TakesFileName(arg);
        if (arg.empty())
            return Fail(error, "an empty argument where a file name or an option was expected");
        // A lone - is standard input, so it counts as a sound file and not as an option.
        if (bOptionsEnded || arg == "-" || arg[0] != '-') {
            if (!parsed.soundFile.empty())
                return Fail(error, "more than one sound file: " + parsed.soundFile + " and " + arg);
            parsed.soundFile = arg;
        } else if (bInlineValue && !bTakesValue) {
            // This has to come before the flags below, or --quiet=1 would pass as --quiet.
            return Fail(error, arg + " takes no value");
        } else if (arg == "--") {
            bOptionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.bHelp = true;
        } else if (arg == "--version") {
            parsed.bVersion = true;
        } else if (arg == "--force") {
            parsed.bForce = true;
        } else if (arg == "--fast") {
            parsed.bFast = true;
        } else if (arg == "--quiet") {
            parsed.bQuiet = true;
        } else if (bTakesValue) {
            // Checked before the index moves on, so that args[++i] below stays within the list.
            if (!bInlineValue && i + 1 == args.size())
                return Fail(error, arg + " needs a value");
            // Stepping the index here keeps the loop from reading the value as an argument of its
            // own. The test that follows lets a lone - through for --csv, and leaves number
            // options alone, since --range -10:200 rightly begins with a minus.
            const std::string value = bInlineValue ? inlineValue : args[++i];
            // A forgotten file name would make the next option the file's.
            if (!bInlineValue && TakesFileName(arg) && value.size() > 1 && value[0] == '-')
                return Fail(error, arg + " needs a file name, not the option " + value + " (" + arg +
                                       "=PATH names a file that begins with -)");
            // The later would silently win over the earlier.
            const auto given = values.find(arg);
            // The key is the bare name, so --csv=a and --csv b count as the same option.
            if (given != values.end())
                return Fail(error,
                            arg + " is given twice, as " + given->second + " and as " + value + ": give it once");
            values[arg] = value;
        } else {
            return Fail(error, "unknown option " + arg + " (--help lists them)");
        }
    }
    // Runs even when --help or --version was given, so a bad value beside them is still an error.
    if (!ReadValues(values, parsed, error))
        return false;
    options = parsed;
    return true;
}

std::string UsageText(const std::string& program)
{
    return "Usage: " + program + " [options] [--] [FILE.wav | -]\n" +
           "Plays FILE (standard input for -), or a built-in 5-second signal, through\n"
           "Sonabar.dll one block at a time, and shows the band levels that GetFFTSp\n"
           "reports.\n"
           "\n"
           "  --bands N      bands per block (default 32; at most a quarter of --block)\n"
           "  --block N      interleaved samples per call (default 4096; a power of two\n"
           "                 from 8 to 1048576)\n"
           "  --range LO:HI  the levels drawn as an empty bar and as a full bar\n"
           "                 (default " +
           std::to_string(kDefaultRange.nLow) + ":" + std::to_string(kDefaultRange.nHigh) +
           ")\n"
           "  --png PATH     write a spectrogram of the run above a bar chart of the last\n"
           "                 block, with each band's peak over the run marked\n"
           "  --csv PATH     write one row per block: its index, its time in seconds,\n"
           "                 and a level per band; - is standard output\n"
           "  --dll FILE     play through the Sonabar.dll at FILE, such as the copy in a\n"
           "                 host's folder, and say whether it is this release's (the\n"
           "                 file whose SHA-256 this program carries)\n"
           "  --force        let --png and --csv write over an existing file of another\n"
           "                 kind\n"
           "  --fast         on a terminal, redraw as fast as possible, not at the pace\n"
           "                 of the audio\n"
           "  --quiet        print nothing on standard output and report no progress;\n"
           "                 errors still go to standard error\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the versions of HostApp and of the Sonabar.dll it\n"
           "                 would play through, say whether that is this release's,\n"
           "                 and exit\n"
           "  --             take what follows as the sound file, even if it begins\n"
           "                 with -\n"
           "Give each option that takes a value once. --option=value also works.\n"
           "\n"
           "Levels: with the reference transform a level is about 4 per dB (1.75 ln 10).\n"
           "A full-scale sine on its band's bin reaches about 469 at --block 4096, and\n"
           "about 24 more for each doubling of the block.\n"
           "\n"
           "Sound files: RIFF/WAVE or RIFX, integer PCM of 1 to 64 bits, 32- or 64-bit\n"
           "float, mu-law or A-law, any number of channels. Other formats go through\n"
           "sox or ffmpeg into standard input, as in\n"
           "  sox song.flac -t wav - | " +
           program +
           " -\n"
           "More than two channels are mixed to stereo, each side the mean of its\n"
           "channels. With a channel mask, each channel goes to its speaker's side,\n"
           "a centre channel to both sides and the low-frequency one to neither.\n"
           "Without a mask, odd-numbered channels go to the left and even-numbered\n"
           "ones to the right.\n"
           "\n"
           "Exit status: 0 played; 1 the sound file cannot be played; 2 bad command\n"
           "line, or an output that would go over the sound file or a file of another\n"
           "kind; 3 the file ended early (what it held was played); 4 the host could\n"
           "not load its modules (also a --dll FILE that is missing, 64-bit or without\n"
           "GetFFTSp) or write its output; 5 the plug-in could not make a spectrum\n"
           "(its debugger output is on standard error); 6 played through a Sonabar.dll\n"
           "that is not this release's; 7 a fault stopped the run (one line on\n"
           "standard error names it); 130 interrupted by Ctrl-C (the outputs hold\n"
           "what was played). When several apply: the first of 7, 4, 5, 130, 6, 3.\n";
}
