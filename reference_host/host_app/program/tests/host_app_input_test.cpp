// What users feed the host from other programs, under Wine: sound on
// standard input, the sizes a writer to a pipe leaves, the fields and
// encodings other writers use, and files of other formats.
#include "reference_host/host_app/program/tests/host_run.h"
#include "reference_host/host_app/picture/picture_layout.h"
#include "reference_host/host_app/terminal/display_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <math.h>

namespace {

class HostAppInputTest : public HostRunTest {};

const FmtFields kStereo16{1, 2, 8000, 16, false};

// Four whole blocks of a 1 kHz tone, the bin of band 2 of 8 at 8 kHz.
Bytes ToneSamples(const FmtFields& fields)
{
    return SineSamples(fields, 1000.0, 0.5, 4 * 2048);
}

// The file as a writer that cannot seek back leaves it: placeholders in
// place of the RIFF and data sizes.
Bytes Streamed(const FmtFields& fields, const Bytes& samples, uint32_t cbPlaceholder)
{
    Bytes file = WavFile(fields, samples);
    const size_t nDataSize = file.size() - samples.size() - 4;
    for (int i = 0; i < 4; ++i) {
        file[4 + i] = static_cast<uint8_t>(cbPlaceholder >> 8 * i);
        file[nDataSize + i] = static_cast<uint8_t>(cbPlaceholder >> 8 * i);
    }
    return file;
}

// The summary's two lines, as Summary gives them.
std::string SummaryLines(const std::string& out)
{
    const std::vector<std::string> lines = Lines(out);
    return lines.size() < 2 ? out : lines[0] + "\n" + lines[1];
}

std::string Summary(const std::string& source, const std::string& length,
                    const std::string& channels = "stereo, as it is")
{
    return source + ": 8000 Hz, " + length + "; " + channels +
           "\n  8 bands of 500 Hz, 4096 samples per call, range 150:470";
}

TEST_F(HostAppInputTest, StandardInputPlaysAsTheFileWould)
{
    const Bytes wav = WavFile(kStereo16, ToneSamples(kStereo16));
    const std::string path = WorkPath("piped.wav");
    WriteFileBytes(path, wav);
    const HostRun fromFile =
        RunHost({path, "--bands", "8", "--csv", WorkPath("from file.csv"), "--png", WorkPath("from file.png")});
    ASSERT_EQ(fromFile.nExit, 0u) << fromFile.err;

    const std::string csv = WorkPath("from pipe.csv");
    const HostRun run = RunHostPiped(wav, {"-", "--bands", "8", "--csv", csv, "--png", WorkPath("from pipe.png")});
    EXPECT_EQ(run.nExit, 0u) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::string> lines = Lines(run.out);
    std::vector<std::string> fileLines = Lines(fromFile.out);
    ASSERT_EQ(lines.size(), fileLines.size()) << run.out;
    EXPECT_EQ(SummaryLines(run.out), Summary("standard input", "1.02 s"));
    EXPECT_EQ(SummaryLines(fromFile.out), Summary("piped.wav", "1.02 s"));
    // The block lines and the outputs' lines are the same, the names apart.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 6),
              std::vector<std::string>(fileLines.begin() + 2, fileLines.begin() + 6));
    EXPECT_EQ(CsvRows(csv), CsvRows(WorkPath("from file.csv")));
    EXPECT_EQ(DecodePng(WorkPath("from pipe.png")).nWidth, kPictureWidth);
}

// sox leaves 0x7FFFF000 on a pipe
// (reference_host/host_app/sound/tests/wav_reader_test.cpp holds the other
// placeholders): from a file the length follows from the file's size, from
// a pipe it is known when the sound ends. Either way every frame is played.
TEST_F(HostAppInputTest, APlaceholderSizePlaysToTheEndOfTheData)
{
    const Bytes samples = ToneSamples(kStereo16);
    const std::string expectedCsv = WorkPath("whole.csv");
    WriteFileBytes(WorkPath("whole.wav"), WavFile(kStereo16, samples));
    ASSERT_EQ(RunHost({WorkPath("whole.wav"), "--bands", "8", "--csv", expectedCsv}).nExit, 0u);
    const Bytes wav = Streamed(kStereo16, samples, 0x7FFFF000);
    const std::string path = WorkPath("streamed.wav");
    const std::string csv = WorkPath("streamed.csv");
    WriteFileBytes(path, wav);
    const HostRun fromFile = RunHost({path, "--bands", "8", "--csv", csv});
    EXPECT_EQ(fromFile.nExit, 0u) << fromFile.err;
    EXPECT_EQ(fromFile.err, "");
    EXPECT_EQ(SummaryLines(fromFile.out), Summary("streamed.wav", "1.02 s"));
    EXPECT_EQ(CsvRows(csv), CsvRows(expectedCsv));

    const std::string pipedCsv = WorkPath("piped.csv");
    const HostRun fromPipe = RunHostPiped(wav, {"-", "--bands", "8", "--csv", pipedCsv});
    EXPECT_EQ(fromPipe.nExit, 0u) << fromPipe.err;
    EXPECT_EQ(fromPipe.err, "");
    EXPECT_EQ(SummaryLines(fromPipe.out), Summary("standard input", "length unknown"));
    EXPECT_EQ(CsvRows(pipedCsv), CsvRows(expectedCsv));
}

// One input of each way a bad stream ends the run: short, refused by the
// reader, of another format.
TEST_F(HostAppInputTest, StandardInputThatFailsSaysSo)
{
    Bytes shortData = WavFile(kStereo16, Bytes(4000, 0));
    shortData[40] = 0x80; // 400000 bytes claimed, 4000 there
    shortData[41] = 0x1A;
    shortData[42] = 0x06;
    const struct {
        const char* pszName;
        Bytes input;
        DWORD nExit;
        std::string error;
    } kCases[] = {
        {"a real size it does not hold", shortData, 3,
         "standard input: the data chunk claims 100000 frames but the stream holds 1000; played those"},
        {"nothing", {}, 1, "standard input: the stream ends before its first byte"},
        {"FLAC",
         {'f', 'L', 'a', 'C', 0, 0, 0, 0x22},
         1,
         "standard input: a FLAC file, not RIFF/WAVE\nplay it through ffmpeg or sox on the way in, as in\n... | "
         "ffmpeg -i - -f wav - | " +
             HostProgram() + " -"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const HostRun run = RunHostPiped(c.input, {"-", "--bands", "8"});
        EXPECT_EQ(run.nExit, c.nExit);
        EXPECT_EQ(run.err, Complaint(c.error));
    }
}

// The progress of a sound of unknown length has no total, and comes only
// once it has played as long as a file that shows progress.
TEST_F(HostAppInputTest, ALongStreamShowsProgressWithoutATotal)
{
    const FmtFields fields{1, 1, 8000, 8, false};
    const HostRun longRun = RunHostPiped(Streamed(fields, Bytes(130 * 8000, 0x80), 0xFFFFFFFF), {"-"});
    EXPECT_EQ(longRun.nExit, 0u) << longRun.err;
    EXPECT_EQ(longRun.err, "HostApp: 1:00 played\r\nHostApp: 2:00 played\r\n");
    const HostRun shortRun = RunHostPiped(Streamed(fields, Bytes(59 * 8000, 0x80), 0xFFFFFFFF), {"-"});
    EXPECT_EQ(shortRun.nExit, 0u) << shortRun.err;
    EXPECT_EQ(shortRun.err, "");
}

// However the file reaches standard input, an output never goes over it.
TEST_F(HostAppInputTest, AnOutputNeverGoesOverTheFileOnStandardInput)
{
    const std::string path = WorkPath("input and output.wav");
    const Bytes wav = WavFile(kStereo16, ToneSamples(kStereo16));
    WriteFileBytes(path, wav);
    const HostRun run = RunHostReading(path, {"-", "--csv", path, "--force"});
    EXPECT_EQ(run.nExit, 2u);
    EXPECT_EQ(run.err, Complaint("--csv " + path + ": that is the sound file"));
    EXPECT_EQ(ReadFileText(path), std::string(wav.begin(), wav.end()));
    EXPECT_EQ(RunHostReading(path, {"-", "--bands", "8"}).out, RunHostPiped(wav, {"-", "--bands", "8"}).out);
}

TEST_F(HostAppInputTest, AWrongByteRateIsAWarningAndPlays)
{
    const Bytes samples = ToneSamples(kStereo16);
    Bytes fmt = FmtBody(kStereo16);
    fmt[8] = 0x40; // 8000 where 32000 belongs
    fmt[9] = 0x1F;
    const std::string path = WorkPath("byte rate.wav");
    WriteFileBytes(path, RiffWave({Chunk("fmt ", fmt), Chunk("data", samples)}));
    WriteFileBytes(WorkPath("right byte rate.wav"), WavFile(kStereo16, samples));
    const HostRun run = RunHost({path, "--bands", "8", "--csv", WorkPath("byte rate.csv")});
    EXPECT_EQ(run.nExit, 0u);
    EXPECT_EQ(run.err, Complaint(path + ": the header's byte rate is 8000, not 32000; playing 8000 Hz of 4-byte "
                                        "frames as its sample rate and block align say"));
    EXPECT_EQ(SummaryLines(run.out), Summary("byte rate.wav", "1.02 s"));
    ASSERT_EQ(RunHost({WorkPath("right byte rate.wav"), "--bands", "8", "--csv", WorkPath("right.csv")}).nExit, 0u);
    EXPECT_EQ(CsvRows(WorkPath("byte rate.csv")), CsvRows(WorkPath("right.csv")));
}

// The signatures' tests know every format; a file of one is named with
// the line that plays it.
TEST_F(HostAppInputTest, AFileOfAnotherFormatIsNamedWithHowToPlayIt)
{
    const std::string path = WorkPath("song.flac");
    Bytes file = {'f', 'L', 'a', 'C', 0, 0, 0, 0x22, 0x10, 0, 0x10, 0};
    file.resize(4096, 0x55);
    WriteFileBytes(path, file);
    const HostRun run = RunHost({path});
    EXPECT_EQ(run.nExit, 1u);
    // The test's path is too long to stand in the commands.
    EXPECT_EQ(run.err, Complaint(path +
                                 ": a FLAC file, not RIFF/WAVE\n"
                                 "play it through sox or ffmpeg into standard input, FILE its path:\n"
                                 "sox FILE -t wav - | " +
                                 HostProgram() + " -\nffmpeg -i FILE -f wav - | " + HostProgram() + " -"));
    EXPECT_EQ(run.out, "");
}

// A file another writer writes, big-endian and extensible, plays its tone
// in its band (reference_host/host_app/sound/tests/wav_reader_test.cpp
// decodes every encoding, byte order and channel layout).
TEST_F(HostAppInputTest, AFileOfAnotherWriterPlaysItsTone)
{
    const FmtFields fields{1, 1, 8000, 24, true, 0, 0, true};
    const std::string path = WorkPath("format.wav");
    const std::string csv = WorkPath("format.csv");
    WriteFileBytes(path, WavFile(fields, ToneSamples(fields)));
    const HostRun run = RunHost({path, "--bands", "8", "--csv", csv});
    EXPECT_EQ(run.nExit, 0u) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(SummaryLines(run.out), Summary("format.wav", "1.02 s", "mono, on both sides"));
    const std::vector<std::vector<double>> rows = CsvRows(csv);
    ASSERT_EQ(rows.size(), 4u);
    for (const std::vector<double>& row : rows) {
        ASSERT_EQ(row.size(), 2u + 8u);
        EXPECT_EQ(std::max_element(row.begin() + 2, row.end()) - (row.begin() + 2), 2) << "block " << row[0];
        // A tone at half of full scale, on its bin.
        EXPECT_GT(row[2 + 2], 440.0) << "block " << row[0];
    }
}

}
