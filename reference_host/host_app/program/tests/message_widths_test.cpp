// Every line HostApp prints fits 79 columns, checked on every message with
// realistic values: a path of 40 characters, the program as it is typed
// from the release's folder, the largest counts the options allow. A new
// message goes into one of the tables below, made by the function that
// makes it in the program.
#include "reference_host/host_app/faults/fault_text.h"
#include "reference_host/host_app/outputs/output_check.h"
#include "reference_host/host_app/program/complaint.h"
#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/program/run_messages.h"
#include "reference_host/host_app/sound/tests/bad_wav_files.h"
#include "reference_host/host_app/sound/tests/wav_bytes.h"
#include "reference_host/host_app/sound/wav_reader.h"
#include "reference_host/host_app/terminal/display_text.h"
#include "reference_host/host_app/terminal/display_width.h"
#include "reference_host/host_app/terminal/message_lines.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

const std::string kPath = "C:\\Users\\maria\\Music\\Recordings\\song.wav";
const std::string kOtherPath = "C:\\Users\\maria\\Music\\Recordings\\song.mp3";
const std::string kProgram = "check\\HostApp.exe";
// An installed plug-in as --dll names it, and the longest version label.
const std::string kDll = "C:\\Program Files (x86)\\Host\\Sonabar.dll";
const std::string kLabel = "10.20.30-dev.65535+g1a2b3c4d5e6f.dirty";
const std::string kSha256(64, 'f');

// Why a file cannot be loaded as the library, the longest of each kind.
const char* const kLibraryProblems[] = {
    "No such file or directory",  "a directory, not a DLL",
    "not a Windows DLL",          "an Itanium DLL, not 32-bit x86",
    "a DLL for processor 0xFFFF", "a program, not a DLL",
    "a DLL without GetFFTSp",     "cannot load: The specified module could not be found",
};

// What the host writes, with its line ends, and where it comes from.
struct Printed {
    std::string name;
    std::string text;
};

// Windows' words for the writes that fail most, the longest among them.
const char* const kWriteErrors[] = {
    "There is not enough space on the disk",
    "Access is denied",
    "The system cannot find the path specified",
    "The process cannot access the file because it is being used by another process",
};

std::vector<std::vector<std::string>> BadCommandLines()
{
    return {
        {"--bands"},
        {"--block", "1000"},
        {"--block", "2097152"},
        {"--range", "470:150"},
        {"--png", "-"},
        {"--dll", "-"},
        {"--csv="},
        {"--block", "64"},
        {"--block", "1048576", "--bands", "300000"},
        {"--bands", "2000"},
        {""},
        {kPath, kOtherPath},
        {"--quiet=yes"},
        {"--png", "--quiet"},
        {"--bands", "8", "--bands", "16"},
        {"--png", kPath, "--png", kOtherPath},
        {"--louder"},
    };
}

// What the reader says of input, or "" when it opens it.
std::string ReaderSays(const Bytes& input, uint64_t cbInput, bool& bOtherFormat, std::string& warning)
{
    MemorySource source(input.data(), input.size());
    WavReader reader(source, cbInput == 0 ? input.size() : cbInput);
    std::string error;
    reader.Open(error);
    bOtherFormat = reader.OtherFormat();
    warning = reader.Warning();
    return error;
}

// Files of every format the host names, by their first bytes.
std::vector<Bytes> OtherFormats()
{
    std::vector<Bytes> formats;
    for (const char* pszHead : {"fLaC", "OggS", "ID3", "FORM\1\1\1\1AIFF", "FORM\1\1\1\1AIFC", "RF64\1\1\1\1WAVE",
                                "riff", "caff", ".snd", "\1\1\1\1ftyp", "wvpk", "\xFF\xFB", "\xFF\xF1"})
        formats.push_back(Bytes(pszHead, pszHead + strlen(pszHead)));
    return formats;
}

std::vector<Printed> SoundComplaints()
{
    std::vector<Printed> printed;
    bool bOtherFormat = false;
    std::string warning;
    for (const BadFileCase& c : BadWavFiles()) {
        for (const std::string& sound : {kPath, std::string("-")}) {
            const std::string error = ReaderSays(c.file, sound == "-" ? kUnknownSize : 0, bOtherFormat, warning);
            printed.push_back({c.pszName, SoundErrorText(sound, error, bOtherFormat, kProgram)});
        }
    }
    for (const Bytes& head : OtherFormats()) {
        for (const std::string& sound : {kOtherPath, std::string("-")}) {
            const std::string error = ReaderSays(head, sound == "-" ? kUnknownSize : 0, bOtherFormat, warning);
            EXPECT_TRUE(bOtherFormat) << error;
            printed.push_back({"another format", SoundErrorText(sound, error, bOtherFormat, kProgram)});
        }
    }
    // Eight channels of 32 bits at 192 kHz, the byte rate of one.
    Bytes fmt = FmtBody({1, 8, 192000, 32, false});
    fmt[8] = 0x00, fmt[9] = 0xEE, fmt[10] = 0x02, fmt[11] = 0x00;
    ReaderSays(RiffWave({Chunk("fmt ", fmt), Chunk("data", Bytes(64, 0))}), 0, bOtherFormat, warning);
    EXPECT_FALSE(warning.empty());
    printed.push_back({"byte rate", kPath + ": " + warning});
    printed.push_back({"a directory", IsADirectoryText(kPath)});
    printed.push_back({"cannot open", CannotOpenText(kPath, "No such file or directory")});
    printed.push_back({"console", ConsoleInputText(kProgram)});
    printed.push_back({"no samples", NoSamplesText(kPath)});
    printed.push_back({"truncated", TruncatedText(kPath, 4294967295u, 4294967294u)});
    printed.push_back({"truncated stream", TruncatedText("-", 4294967295u, 4294967294u)});
    printed.push_back({"no transform", NoTransformText()});
    return printed;
}

// The library that cannot be loaded, and the fault that stops a run.
std::vector<Printed> PluginComplaints()
{
    std::vector<Printed> printed;
    for (const char* pszProblem : kLibraryProblems)
        printed.push_back({pszProblem, kDll + ": " + pszProblem});
    for (uint32_t nCode : {0xC0000005u, 0xC000008Fu, 0xC0000409u, 0xE06D7363u})
        printed.push_back({ExceptionName(nCode), FaultText(nCode, "Tonewerk.dll", 0xFFFFFFFFu)});
    printed.push_back({"a fault in no module", FaultText(0xC0000005u, "", 0xFFFFFFFFu)});
    return printed;
}

// The sound file as the outputs are checked against it.
FileFacts SoundFileFacts()
{
    FileFacts sound;
    sound.bExists = true;
    sound.identity = "file 1 7";
    sound.number = "7";
    return sound;
}

std::vector<Printed> OutputComplaints()
{
    std::vector<Printed> printed;
    FileFacts sound = SoundFileFacts();
    FileFacts unknown = sound;
    unknown.identity = "";
    FileFacts directory = sound;
    directory.bIsDirectory = true;
    FileFacts other = sound;
    other.identity = "file 1 8";
    other.number = "8";
    other.cbSize = 4;
    other.head = "text";
    FileFacts missing;
    missing.identity = "path A";
    for (const char* pszOption : {"--png", "--csv"}) {
        const OutputKind kind = pszOption[2] == 'p' ? OutputKind::kPicture : OutputKind::kLevels;
        const auto target = [&](const FileFacts& facts) { return OutputTarget{pszOption, kind, kPath, facts}; };
        for (const FileFacts* pFacts : {&sound, &unknown, &directory, &other})
            printed.push_back({pszOption, CheckOutputs({target(*pFacts)}, &sound, false)});
        printed.push_back(
            {"the same file",
             CheckOutputs({{"--png", OutputKind::kPicture, kOtherPath, missing}, target(missing)}, nullptr, false)});
    }
    printed.push_back({"a file in the way", CannotWriteText(kPath, "a file is in the way of its temporary file beside "
                                                                   "it, song.wav.4294967295.tmp")});
    for (const char* pszReason : kWriteErrors) {
        printed.push_back({"cannot write", CannotWriteText(kPath, pszReason)});
        printed.push_back({"cannot write", CannotWriteText(OutputName("-"), pszReason)});
    }
    return printed;
}

// Everything the host complains of, before it is laid out.
std::vector<Printed> Messages()
{
    std::vector<Printed> printed;
    for (const std::vector<std::string>& args : BadCommandLines()) {
        Options options;
        std::string error;
        EXPECT_FALSE(ParseOptions(args, options, error)) << args[0];
        printed.push_back({"the command line " + args[0], error});
    }
    for (const std::vector<Printed>& more : {SoundComplaints(), OutputComplaints(), PluginComplaints()})
        printed.insert(printed.end(), more.begin(), more.end());
    printed.push_back({"interrupted", InterruptedText(24346.99, 24347.0, true, true)});
    printed.push_back({"interrupted at once", InterruptedText(0.0, kLengthUnknown, false, true)});
    return printed;
}

// Everything on standard error, laid out as the host lays it out.
std::vector<Printed> Complaints()
{
    std::vector<Printed> printed = Messages();
    for (Printed& complaint : printed)
        complaint.text = ComplaintText(complaint.text);
    printed.push_back({"progress", "HostApp: " + ProgressText(24346.99, 24347.0) + "\n"});
    return printed;
}

RunInfo LargestRun(const std::string& source, double dTotalSeconds, uint16_t nChannels, uint32_t nMask)
{
    RunInfo info = {source, 192000, 262144, 1 << 20, {-100000, 100000}, dTotalSeconds};
    info.nChannels = nChannels;
    info.nChannelMask = nMask;
    return info;
}

// Everything on standard output, as the host writes it.
std::vector<Printed> Lines()
{
    std::vector<Printed> printed = {
        {"--help", UsageText(kProgram)},
        {"summary", RunSummary(LargestRun("standard input", kLengthUnknown, 2, 0))},
        {"summary, mono", RunSummary(LargestRun("song.wav", 24347.0, 1, 0))},
        {"summary, 7.1", RunSummary(LargestRun("song.wav", 24347.0, 8, 0x63F))},
        {"summary, 18 channels in turn", RunSummary(LargestRun("song.wav", 24347.0, 18, 0))},
        {"picture", "picture: " + kPath + "\n"},
        {"levels", "levels: " + kPath + "\n"},
    };
    const ReleaseSonabar release = {kLabel, kSha256};
    PluginFacts plugin = {kDll, "", kLabel, kSha256, ""};
    printed.push_back({"this release's plug-in", PluginSummary(plugin, release)});
    plugin.sha256 = std::string(64, 'e');
    printed.push_back({"another plug-in", PluginSummary(plugin, release)});
    plugin.sha256 = "";
    plugin.readError = kWriteErrors[3];
    printed.push_back({"a plug-in that cannot be read", PluginSummary(plugin, release)});
    for (const char* pszProblem : kLibraryProblems)
        printed.push_back({pszProblem, PluginSummary({kDll, pszProblem, "", "", ""}, release)});
    std::vector<int32_t> levels(262144, -100000);
    levels.back() = 100000;
    printed.push_back({"block line", BlockLine(16777215, 24346.99, levels.data(), LargestRun("", 0, 2, 0)) + "\n"});
    return printed;
}

// A line a message gives on its own, a command to paste say, stays whole.
TEST(MessageWidthsTest, ALineOfItsOwnIsNeverBroken)
{
    for (const Printed& p : Messages()) {
        SCOPED_TRACE(p.name);
        const std::string laidOut = ComplaintText(p.text);
        for (size_t nStart = p.text.find('\n'), nEnd; nStart != std::string::npos; nStart = nEnd) {
            nEnd = p.text.find('\n', nStart + 1);
            const std::string line = p.text.substr(nStart + 1, nEnd == std::string::npos ? nEnd : nEnd - nStart - 1);
            EXPECT_NE(laidOut.find("\n  " + line + "\n"), std::string::npos) << line << " in\n" << laidOut;
        }
    }
}

TEST(MessageWidthsTest, EveryLineFits79Columns)
{
    for (const std::vector<Printed>& printed : {Complaints(), Lines()}) {
        for (const Printed& p : printed) {
            SCOPED_TRACE(p.name);
            ASSERT_FALSE(p.text.empty());
            EXPECT_EQ(p.text.back(), '\n') << p.text;
            for (size_t nStart = 0, nEnd; (nEnd = p.text.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
                EXPECT_LE(DisplayWidth(p.text.substr(nStart, nEnd - nStart)), kMostColumns) << p.text;
        }
    }
}

// The summary of a stereo or mono sound takes two lines. An output that
// is or may be the sound file, and standard output on a full disk, are
// said in one line.
TEST(MessageWidthsTest, TheSummaryTakesTwoLinesAndARefusalOne)
{
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    EXPECT_EQ(lines(RunSummary(LargestRun("standard input", kLengthUnknown, 2, 0))), 2);
    EXPECT_EQ(lines(RunSummary(LargestRun("song.wav", 24347.0, 1, 0))), 2);
    FileFacts sound = SoundFileFacts();
    FileFacts unknown = sound;
    unknown.identity = "";
    for (const FileFacts* pFacts : {&sound, &unknown}) {
        const std::string refusal = CheckOutputs({{"--png", OutputKind::kPicture, kPath, *pFacts}}, &sound, true);
        EXPECT_EQ(lines(ComplaintText(refusal)), 1) << refusal;
    }
    EXPECT_EQ(lines(ComplaintText(CannotWriteText(OutputName("-"), kWriteErrors[0]))), 1);
}
}
