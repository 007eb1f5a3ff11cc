/*
 * Reads the command line into an Options and writes the help text. ParseOptions fills a local copy
 * and hands it over only at the end, so after a failure the caller's options are unchanged and
 * error holds the reason. Each value is checked as it is read, but bands against block only after
 * the loop, because the two options may come in either order.
 */
#include "options.h"

#include <ctype.h>
#include <errno.h>
#include <stdlib.h>

namespace {

// From this size up a block has at least two bins, as there is one for every four samples.
const int32_t kMinBlock = 8;
const int32_t kMaxBlock = 1 << 20;

// A whole decimal number in [nMin, nMax], nothing before or after it.
bool ParseInteger(const std::string& text, long nMin, long nMax, int32_t& nValue)
{
    // strtol would skip leading white space and accept the number, so it is refused here.
    if (text.empty() || isspace(static_cast<unsigned char>(text[0])))
        return false;
    char* pEnd = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    const long nParsed = strtol(text.c_str(), &pEnd, 10);
    // pEnd stops at the first character not used, so "12x" fails, and so does a lone "-". The
    // range test comes before the cast below, which therefore loses nothing.
    if (errno != 0 || *pEnd != '\0' || nParsed < nMin || nParsed > nMax)
        return false;
    nValue = static_cast<int32_t>(nParsed);
    return true;
}

bool ParseRange(const std::string& text, LevelRange& range)
{
    // Only the first colon splits the text; in "1:2:3" the second part is "2:3", which
    // ParseInteger refuses.
    const size_t nColon = text.find(':');
    if (nColon == std::string::npos)
        return false;
    // Parsed aside so that range stays as it was when only the second number is bad.
    LevelRange parsed;
    if (!ParseInteger(text.substr(0, nColon), -100000, 100000, parsed.nLow) ||
        !ParseInteger(text.substr(nColon + 1), -100000, 100000, parsed.nHigh) ||
        parsed.nLow >= parsed.nHigh)
        return false;
    range = parsed;
    return true;
}

bool IsPowerOfTwo(int32_t n)
{
    // A power of two has a single bit set, which n - 1 clears: 8 & 7 is 0, but 12 & 11 is 8. Zero
    // would pass the bit test, hence n > 0.
    return n > 0 && (n & (n - 1)) == 0;
}

// Returns false so that a caller can set the message and fail in one statement.
bool Fail(std::string& error, const std::string& what)
{
    error = what;
    return false;
}

}

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error)
{
    Options parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            // Reading goes on after this, so a mistake elsewhere on the command line still makes
            // the parse fail.
            parsed.bHelp = true;
        } else if (arg == "--force") {
            parsed.bForce = true;
        } else if (arg == "--fast") {
            parsed.bFast = true;
        } else if (arg == "--quiet") {
            parsed.bQuiet = true;
        } else if (arg == "--bands" || arg == "--block" || arg == "--range" || arg == "--png" ||
                   arg == "--csv") {
            if (i + 1 == args.size())
                return Fail(error, arg + " needs a value");
            // The next argument is taken whatever it starts with, so --range -100:100 works.
            // Advancing i keeps the loop from reading it again as an option or a file.
            const std::string& value = args[++i];
            const std::string bad = arg + " " + value + ": ";
            // This is the limit for the largest block, 262144; the one for the chosen block is
            // tested after the loop.
            if (arg == "--bands" && !ParseInteger(value, 1, kMaxBlock / 4, parsed.nBands))
                return Fail(error, bad + "not a number of bands");
            if (arg == "--block" && (!ParseInteger(value, kMinBlock, kMaxBlock, parsed.nBlock) ||
                                     !IsPowerOfTwo(parsed.nBlock)))
                return Fail(error, bad + "must be a power of two from " + std::to_string(kMinBlock) +
                                       " to " + std::to_string(kMaxBlock));
            if (arg == "--range" && !ParseRange(value, parsed.range))
                return Fail(error, bad + "must be two whole numbers LO:HI with LO below HI");
            if ((arg == "--png" || arg == "--csv") && value.empty())
                return Fail(error, arg + " needs a file name");
            if (arg == "--png")
                parsed.pngFile = value;
            if (arg == "--csv")
                parsed.csvFile = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short for this branch and is taken as a sound file name.
            return Fail(error, "unknown option " + arg + " (--help lists them)");
        } else if (!parsed.soundFile.empty()) {
            return Fail(error, "more than one sound file: " + parsed.soundFile + " and " + arg);
        } else {
            parsed.soundFile = arg;
        }
    }
    // One bin per band at most: the library reports bins, a quarter of the samples.
    if (parsed.nBands > parsed.nBlock / 4)
        return Fail(error, "--bands " + std::to_string(parsed.nBands) + ": at most " +
                               std::to_string(parsed.nBlock / 4) + " (a quarter of --block " +
                               std::to_string(parsed.nBlock) + ")");
    options = parsed;
    return true;
}

std::string UsageText()
{
    // The first literal is made a std::string because + cannot join two plain literals.
    return std::string("Usage: HostApp [options] [FILE.wav]\n") +
           "Plays FILE, or a built-in 5-second signal, through Sonabar.dll one block\n"
           "at a time and shows the band levels GetFFTSp reports.\n"
           "\n"
           "  --bands N      bands per block (default 32; at most a quarter of --block)\n"
           "  --block N      interleaved samples per call (default 4096; a power of two\n"
           "                 from 8 to 1048576)\n"
           "  --range LO:HI  levels drawn as an empty and a full bar (default " +
           std::to_string(kDefaultRange.nLow) + ":" + std::to_string(kDefaultRange.nHigh) + ")\n"
           "  --png PATH     write a spectrogram of the run above a bar chart of the last block\n"
           "  --csv PATH     write one row per block: index, time in seconds, a level per band\n"
           "  --force        let --png and --csv write over an existing file of another kind\n"
           "  --fast         on a terminal, redraw as fast as possible, not at the pace of the audio\n"
           "  --quiet        no display and no line per block\n"
           "  --help         show this and exit\n"
           "\n"
           "Sound files: RIFF/WAVE, mono or stereo, 8/16/24/32-bit integer or 32-bit float PCM.\n"
           "Exit status: 0 played, 1 the sound file cannot be played, 2 bad command line,\n"
           "3 the file ended early (what it held was played), 4 the host could not load\n"
           "its modules or write its output.\n";
}
