// The host's outputs never cost a user a file: not the sound file it plays,
// however its path is spelled, not a file of another kind unless forced,
// and not the previous output when a run fails.
#include "reference_host/host_app/program/tests/host_run.h"

#include <gtest/gtest.h>

namespace {

class HostAppOutputsTest : public HostRunTest {};

const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

std::string OutputsPath(const std::string& name)
{
    CreateDirectoryA(WorkPath("outputs").c_str(), nullptr);
    return WorkPath("outputs\\" + name);
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string ForwardSlashes(std::string text)
{
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

using Names = std::vector<std::pair<std::string, std::string>>;

std::string Substitute(std::string text, const Names& names)
{
    for (const auto& name : names)
        for (size_t nAt; (nAt = text.find(name.first)) != std::string::npos;)
            text.replace(nAt, name.first.size(), name.second);
    return text;
}

enum class Left { kAsItWas, kPng, kCsv };

struct OutputCase {
    const char* pszName;
    // Before the run, the file at "out" holds this; null for none.
    const char* pszExisting;
    // {song} is the sound file, {out} the output's path, {dir} a directory;
    // {SONG}, {UP}, {SLASHED} and {LINKED} (a hard link) spell the sound
    // file's path other ways.
    std::vector<std::string> args;
    DWORD nExit;
    const char* pszError; // the start of the line after "HostApp: "; "" for none
    Left out;
};

const char kText[] = "notes that matter\n";

// The sound file however its path is spelled, which only the file system
// tells, and one output of each outcome;
// reference_host/host_app/outputs/tests/output_check_test.cpp decides every
// kind of existing file.
const OutputCase kCases[] = {
    {"--png naming the sound file",
     nullptr,
     {"--png", "{song}", "{song}"},
     2,
     "--png {song}: that is the sound file",
     Left::kAsItWas},
    {"--png naming it in capitals",
     nullptr,
     {"--png", "{SONG}", "{song}"},
     2,
     "--png {SONG}: that is the sound file",
     Left::kAsItWas},
    {"--png naming it through ..",
     nullptr,
     {"{song}", "--png", "{UP}"},
     2,
     "--png {UP}: that is the sound file",
     Left::kAsItWas},
    {"--png naming it with forward slashes",
     nullptr,
     {"{song}", "--png", "{SLASHED}"},
     2,
     "--png {SLASHED}: that is the sound file",
     Left::kAsItWas},
    {"--png naming it through a hard link",
     nullptr,
     {"{song}", "--png", "{LINKED}"},
     2,
     "--png {LINKED}: that is the sound file",
     Left::kAsItWas},
    {"--force does not let it go through a hard link",
     nullptr,
     {"--force", "--csv", "{LINKED}", "{song}"},
     2,
     "--csv {LINKED}: that is the sound file",
     Left::kAsItWas},
    {"--png over a text file",
     kText,
     {"--png", "{out}"},
     2,
     "--png {out}: exists and is not a PNG picture; --force writes over it",
     Left::kAsItWas},
    {"--png over a text file, forced", kText, {"--force", "--png", "{out}"}, 0, "", Left::kPng},
    {"--png over an earlier picture", "\x89PNG\r\n\x1a\nold", {"--png", "{out}"}, 0, "", Left::kPng},
    {"--csv over an earlier one",
     "# HostApp levels: sample rate 1 Hz\nblock,time_s\n",
     {"--csv", "{out}"},
     0,
     "",
     Left::kCsv},
    {"--png and --csv naming one file",
     nullptr,
     {"--png", "{out}", "--csv", "{out}"},
     2,
     "--csv {out}: the same file as --png {out}",
     Left::kAsItWas},
    {"--png naming a directory", nullptr, {"--png", "{dir}"}, 2, "--png {dir}: is a directory", Left::kAsItWas},
    // The null device takes both, as often as named, with no temporary file.
    {"--png and --csv to the null device",
     nullptr,
     {"{song}", "--png", "NUL", "--csv", "nul", "--quiet"},
     0,
     "",
     Left::kAsItWas},
    {"--csv to the null device by its device path",
     nullptr,
     {"{song}", "--csv", "\\\\.\\NUL", "--quiet"},
     0,
     "",
     Left::kAsItWas},
};

TEST_F(HostAppOutputsTest, NeverWriteOverTheSoundFileOrAFileOfAnotherKind)
{
    const std::string song = OutputsPath("song.wav");
    const std::string out = OutputsPath("out");
    const FmtFields fields{1, 2, 8000, 16, false};
    const Bytes wav = WavFile(fields, SineSamples(fields, 1000.0, 0.5, 3000));
    CreateDirectoryA(OutputsPath("sub").c_str(), nullptr);
    CreateDirectoryA(OutputsPath("dir").c_str(), nullptr);
    const std::string linked = OutputsPath("linked.wav");
    WriteFileBytes(song, wav);
    ASSERT_TRUE(CreateHardLinkA(linked.c_str(), song.c_str(), nullptr));
    const Names kNames = {
        {"{song}", song},
        {"{SONG}", Upper(song)},
        {"{UP}", OutputsPath("sub\\..\\song.wav")},
        {"{SLASHED}", ForwardSlashes(song)},
        {"{LINKED}", linked},
        {"{out}", out},
        {"{dir}", OutputsPath("dir")},
    };
    for (const OutputCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        WriteFileBytes(song, wav);
        DeleteFileA(out.c_str());
        if (c.pszExisting)
            WriteFileText(out, c.pszExisting);
        std::vector<std::string> args;
        for (const std::string& arg : c.args)
            args.push_back(Substitute(arg, kNames));
        const std::string error = Substitute(c.pszError, kNames);
        const HostRun run = RunHost(args);
        EXPECT_EQ(run.nExit, c.nExit) << run.err;
        if (error.empty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_EQ(Complaints(run.err).at(0).rfind("HostApp: " + error, 0), 0u) << run.err << "expected: " << error;
        EXPECT_EQ(Complaints(run.err).size(), error.empty() ? 0u : 1u) << run.err;

        EXPECT_TRUE(ReadFileText(song) == std::string(wav.begin(), wav.end())) << "the sound file changed";
        const std::string left = ReadFileText(out);
        switch (c.out) {
        case Left::kAsItWas:
            EXPECT_EQ(FileExists(out), c.pszExisting != nullptr);
            EXPECT_EQ(left, c.pszExisting ? c.pszExisting : "");
            break;
        case Left::kPng:
            EXPECT_EQ(left.rfind(kPngSignature, 0), 0u);
            EXPECT_GT(DecodePng(out).nWidth, 0);
            break;
        case Left::kCsv:
            EXPECT_EQ(left.rfind("# HostApp levels: sample rate ", 0), 0u) << left.substr(0, 80);
            break;
        }
        EXPECT_EQ(FilesMatching(OutputsPath("*.tmp")), std::vector<std::string>());
    }
}

// An output put in place of an earlier one keeps the attributes the file
// had, as Windows keeps them when it replaces a file.
TEST_F(HostAppOutputsTest, AReplacedOutputKeepsItsAttributes)
{
    const std::string png = OutputsPath("attributes.png");
    const std::string csv = OutputsPath("attributes.csv");
    const DWORD kAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    WriteFileText(png, kPngSignature + "an earlier picture");
    WriteFileText(csv, "");
    ASSERT_TRUE(SetFileAttributesA(png.c_str(), kAttributes));
    ASSERT_TRUE(SetFileAttributesA(csv.c_str(), FILE_ATTRIBUTE_HIDDEN));
    const HostRun run = RunHost({"--quiet", "--png", png, "--csv", csv});
    EXPECT_EQ(run.nExit, 0u) << run.err;
    EXPECT_GT(DecodePng(png).nWidth, 0);
    EXPECT_EQ(ReadFileText(csv).rfind("# HostApp levels:", 0), 0u);
    EXPECT_EQ(GetFileAttributesA(png.c_str()) & kAttributes, kAttributes);
    EXPECT_EQ(GetFileAttributesA(csv.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(FilesMatching(OutputsPath("*.tmp")), std::vector<std::string>());
}

// Where the file system keeps the flag that keeps a file out of the search
// index, a replaced output keeps it too.
TEST_F(HostAppOutputsTest, AReplacedOutputStaysOutOfTheSearchIndex)
{
    const std::string csv = OutputsPath("not indexed.csv");
    WriteFileText(csv, "");
    ASSERT_TRUE(SetFileAttributesA(csv.c_str(), FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));
    if (!(GetFileAttributesA(csv.c_str()) & FILE_ATTRIBUTE_NOT_CONTENT_INDEXED))
        GTEST_SKIP() << "the file system drops FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, as Wine's does";
    const HostRun run = RunHost({"--quiet", "--csv", csv});
    EXPECT_EQ(run.nExit, 0u) << run.err;
    EXPECT_EQ(ReadFileText(csv).rfind("# HostApp levels:", 0), 0u);
    EXPECT_NE(GetFileAttributesA(csv.c_str()) & FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, 0u);
}

// A read-only output is left as it is, as a shell leaves it.
TEST_F(HostAppOutputsTest, AReadOnlyOutputIsNotReplaced)
{
    const std::string csv = OutputsPath("read-only.csv");
    const std::string old = "# HostApp levels: the previous levels\nblock,time_s\n";
    WriteFileText(csv, old);
    ASSERT_TRUE(SetFileAttributesA(csv.c_str(), FILE_ATTRIBUTE_READONLY));
    const HostRun run = RunHost({"--quiet", "--csv", csv});
    EXPECT_EQ(run.nExit, 4u);
    EXPECT_EQ(Complaints(run.err).at(0).rfind("HostApp: " + csv + ": cannot write: ", 0), 0u) << run.err;
    EXPECT_EQ(ReadFileText(csv), old);
    EXPECT_EQ(FilesMatching(OutputsPath("*.tmp")), std::vector<std::string>());
}

// The temporary file's name holds the process id, and a file of the user's
// may have it: the run refuses to write over it, and leaves it and the
// earlier output as they were.
TEST_F(HostAppOutputsTest, AUsersFileAtTheTemporaryNameIsKept)
{
    const std::string png = OutputsPath("out.png");
    const std::string oldPng = kPngSignature + "the previous picture";
    const std::string notes = "the user's own notes";
    WriteFileText(png, oldPng);
    std::string temporary;
    const HostRun run = RunHostStarting({"--quiet", "--png", png}, [&](DWORD nProcessId) {
        temporary = png + "." + std::to_string(nProcessId) + ".tmp";
        WriteFileText(temporary, notes);
    });
    EXPECT_EQ(ReadFileText(temporary), notes);
    EXPECT_TRUE(ReadFileText(png) == oldPng) << "the earlier picture was replaced";
    EXPECT_EQ(run.nExit, 4u);
    EXPECT_EQ(run.err, Complaint(png + ": cannot write: a file is in the way of its temporary file beside it, " +
                                 temporary.substr(temporary.rfind('\\') + 1)));
}

// The outputs are complete or not there: a run that fails once they are
// open leaves the previous ones as they were and no temporary file.
TEST_F(HostAppOutputsTest, AFailedRunKeepsThePreviousOutputs)
{
    const std::string png = OutputsPath("kept.png");
    const std::string csv = OutputsPath("kept.csv");
    const std::string oldPng = kPngSignature + "the previous picture";
    const std::string oldCsv = "# HostApp levels: the previous levels\nblock,time_s\n";
    WriteFileText(png, oldPng);
    WriteFileText(csv, oldCsv);
    const std::string wav = OutputsPath("empty.wav");
    const FmtFields fields{1, 2, 8000, 16, false};
    WriteFileBytes(wav, RiffWave({Chunk("fmt ", FmtBody(fields)), Chunk("data", {}, 4000)}));
    const HostRun run = RunHost({wav, "--png", png, "--csv", csv});
    EXPECT_EQ(run.nExit, 1u);
    EXPECT_EQ(run.err, Complaint(wav + ": no samples: the file ends where its data chunk begins"));
    EXPECT_EQ(ReadFileText(png), oldPng);
    EXPECT_EQ(ReadFileText(csv), oldCsv);
    EXPECT_EQ(FilesMatching(OutputsPath("*.tmp")), std::vector<std::string>());
}

}
