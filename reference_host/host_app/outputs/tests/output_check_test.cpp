#include "reference_host/host_app/outputs/output_check.h"

#include "reference_host/host_app/outputs/csv_format.h"

#include <gtest/gtest.h>

namespace {

// identity is "file VOLUME NUMBER", as Windows tells it.
FileFacts Existing(const std::string& identity, const std::string& head)
{
    FileFacts facts;
    facts.bExists = true;
    facts.identity = identity;
    facts.number = identity.substr(identity.rfind(' ') + 1);
    facts.head = head;
    facts.cbSize = head.size();
    return facts;
}

// Only the identity is set, since two outputs that do not exist yet can still name the same file.
FileFacts Missing(const std::string& identity)
{
    FileFacts facts;
    facts.identity = identity;
    return facts;
}

FileFacts Directory(const std::string& identity)
{
    FileFacts facts = Existing(identity, "");
    facts.bIsDirectory = true;
    return facts;
}

FileFacts Device(const std::string& identity)
{
    FileFacts facts = Existing(identity, "");
    facts.bIsDevice = true;
    return facts;
}

// An existing file whose volume Windows does not tell, and so not its
// identity: its number alone, or nothing when number is empty.
FileFacts Unidentified(const std::string& number, const std::string& head)
{
    FileFacts facts = Existing("", head);
    facts.number = number;
    return facts;
}

// Cases that reuse these facts aim an output at the sound file; the others use different
// identities.
const FileFacts kSound = Existing("file 1 7", "RIFF....WAVEfmt ");

// pszRefusal holds the beginning of the expected message, and an empty one means that the outputs
// are accepted.
struct CheckCase {
    const char* pszName;
    std::vector<OutputTarget> outputs;
    bool bForce;
    const char* pszRefusal;
};

OutputTarget Png(const FileFacts& facts)
{
    return {"--png", OutputKind::kPicture, "p", facts};
}

OutputTarget Csv(const FileFacts& facts)
{
    return {"--csv", OutputKind::kLevels, "c", facts};
}

TEST(OutputCheckTest, RefusesTheSoundFileDirectoriesAFileTwiceAndOtherKindsUnlessForced)
{
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    const std::string csv = CsvHeader(8000, 64, 2);
    const CheckCase kCases[] = {
        {"new files", {Png(Missing("path A")), Csv(Missing("path B"))}, false, ""},
        {"earlier outputs", {Png(Existing("file 1 8", png)), Csv(Existing("file 1 9", csv))}, false, ""},
        {"empty files", {Png(Existing("file 1 8", "")), Csv(Existing("file 1 9", ""))}, false, ""},
        {"the sound file", {Png(kSound)}, false, "--png p: that is the sound file"},
        {"the sound file, forced", {Csv(kSound)}, true, "--csv c: that is the sound file"},
        {"a directory", {Csv(Directory("file 1 3"))}, true, "--csv c: is a directory"},
        {"one file twice", {Png(Missing("path A")), Csv(Missing("path A"))}, true, "--csv c: the same file as --png p"},
        {"a CSV as the picture", {Png(Existing("file 1 8", csv))}, false, "--png p: exists and is not a PNG picture"},
        {"a PNG as the levels", {Csv(Existing("file 1 8", png))}, false, "--csv c: exists and is not a CSV file"},
        {"another CSV as the levels",
         {Csv(Existing("file 1 8", "a,b\n1,2\n"))},
         false,
         "--csv c: exists and is not a CSV file of HostApp's; --force writes over it"},
        {"another kind, forced", {Png(Existing("file 1 8", csv)), Csv(Existing("file 1 9", png))}, true, ""},
        // A device such as NUL holds no file to lose, however often it is named.
        {"one device twice", {Png(Device("path \\\\.\\NUL")), Csv(Device("path \\\\.\\NUL"))}, false, ""},
    };
    for (const CheckCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const std::string refusal = CheckOutputs(c.outputs, &kSound, c.bForce);
        if (*c.pszRefusal == '\0')
            EXPECT_EQ(refusal, "");
        else
            EXPECT_EQ(refusal.rfind(c.pszRefusal, 0), 0u) << refusal;
    }
    // With the built-in signal there is no sound file to protect.
    EXPECT_EQ(CheckOutputs({Png(Missing("file 1 7"))}, nullptr, false), "");
}

// Where Windows does not tell which file the sound or an output is, an
// existing file that may be the sound file is kept, forced or not; a file
// whose number differs, and a new file, cannot be it.
TEST(OutputCheckTest, KeepsAnExistingFileThatMayBeTheSoundFile)
{
    const std::string csv = CsvHeader(8000, 64, 2);
    const FileFacts soundByNumber = Unidentified("7", "RIFF");
    const FileFacts soundUnknown = Unidentified("", "RIFF");
    const char kMaybe[] = "--csv c: may be the sound file";
    const struct {
        const char* pszName;
        FileFacts output;
        const FileFacts& sound;
        const char* pszRefusal;
    } kCases[] = {
        {"the sound's number", Existing("file 1 7", csv), soundByNumber, kMaybe},
        {"another number", Existing("file 1 8", csv), soundByNumber, ""},
        {"a new file", Missing("path C"), soundByNumber, ""},
        {"nothing known of the sound", Existing("file 1 8", csv), soundUnknown, kMaybe},
        {"nothing known of the sound, a new file", Missing("path C"), soundUnknown, ""},
        {"nothing known of the output", Unidentified("", csv), kSound, kMaybe},
        {"the output's number alone, the sound's", Unidentified("7", csv), kSound, kMaybe},
        {"the output's number alone, another", Unidentified("8", csv), kSound, ""},
    };
    for (const auto& c : kCases) {
        for (bool bForce : {false, true}) {
            SCOPED_TRACE(std::string(c.pszName) + (bForce ? ", forced" : ""));
            const std::string refusal = CheckOutputs({Csv(c.output)}, &c.sound, bForce);
            if (*c.pszRefusal == '\0')
                EXPECT_EQ(refusal, "");
            else
                EXPECT_EQ(refusal.rfind(c.pszRefusal, 0), 0u) << refusal;
        }
    }
}

TEST(OutputCheckTest, KnowsAPngAndTheCsvFilesOfThisHostAndOfEarlierVersions)
{
    // All eight signature bytes are needed, so the six-byte beginning is not enough.
    EXPECT_TRUE(LooksLikePng("\x89PNG\r\n\x1a\n"));
    EXPECT_FALSE(LooksLikePng("\x89PNG\r\n"));
    EXPECT_FALSE(LooksLikePng("GIF89a"));
    EXPECT_TRUE(LooksLikeHostCsv(CsvHeader(44100, 4096, 32)));
    // The older header has no comment line and names its columns by band number. It is told apart
    // by "time_s", as "time" alone is refused.
    EXPECT_TRUE(LooksLikeHostCsv("block,time_s,band0,band1\n"));
    EXPECT_FALSE(LooksLikeHostCsv("block,time,band0\n"));
    EXPECT_FALSE(LooksLikeHostCsv("# HostApp\n"));
}

}
