// The host program under Wine, run as a user runs it, on WAV files the
// tests write: what it prints, the exit status, and the CSV and PNG it makes.
#include "reference_host/host_app/bands/band_cells.h"
#include "reference_host/host_app/program/tests/host_run.h"
#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/picture/picture.h"
#include "reference_host/host_app/picture/picture_layout.h"
#include "reference_host/host_app/picture/tests/band_pixels.h"
#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/module_loading/module_loading.h"
#include "reference_host/host_app/text/line_ends.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <math.h>

namespace {

class HostAppTest : public HostRunTest {};

struct ToneCase {
    const char* pszName;
    FmtFields fields;
    double dHz;
    int32_t nBands;
    int32_t nBlock;
    uint32_t nFrames;
};

// Tones at the default block, at another, and at more bands than the
// picture has pixel rows and its bar chart pixel columns
// (reference_host/host_app/sound/tests/wav_reader_test.cpp decodes every
// encoding, reference_host/host_app/picture/tests/picture_test.cpp draws
// every band count); whole blocks, so the last block, the one the bar chart
// shows, holds the tone throughout.
const ToneCase kToneCases[] = {
    {"16-bit stereo, on the bin of band 7", {1, 2, 48000, 16, false}, 5250.0, 32, 4096, 12 * 2048},
    {"float stereo, 64 bands of a longer block", {3, 2, 44100, 32, false}, 15100.0, 64, 8192, 8 * 4096},
    {"1024 bands, on the bin of band 46", {1, 1, 44100, 16, false}, 46 * 44100.0 / 2048, 1024, 4096, 8 * 2048},
};

// The level a band's cell shows: the loudest of the bands that share it.
int32_t CellLevel(const std::vector<double>& row, int32_t nBand, int32_t nBands, int32_t nPixels)
{
    const int32_t nCells = CellCount(nBands, nPixels);
    const Span bands = BandsOfCell(CellOfBand(nBand, nCells, nBands), nCells, nBands);
    return static_cast<int32_t>(*std::max_element(row.begin() + 2 + bands.nFirst, row.begin() + 2 + bands.nEnd));
}

TEST_F(HostAppTest, LoudestBandAndBrightestRowAreTheTone)
{
    for (const ToneCase& c : kToneCases) {
        SCOPED_TRACE(c.pszName);
        const std::string wav = WorkPath("tone.wav");
        const std::string csv = WorkPath("tone.csv");
        const std::string png = WorkPath("tone.png");
        WriteFileBytes(wav, WavFile(c.fields, SineSamples(c.fields, c.dHz, 0.5, c.nFrames)));
        const HostRun run = RunHost({wav, "--bands", std::to_string(c.nBands), "--block", std::to_string(c.nBlock),
                                     "--csv", csv, "--png", png});
        ASSERT_EQ(run.nExit, 0u) << run.err;
        EXPECT_EQ(run.err, "");

        // The band that holds the tone: bands split 0..Nyquist evenly.
        const double dBandHz = c.fields.nSampleRate / 2.0 / c.nBands;
        const int32_t nToneBand = static_cast<int32_t>(lround(c.dHz / dBandHz));
        const uint32_t nFramesPerBlock = c.nBlock / 2;
        const std::vector<std::vector<double>> rows = CsvRows(csv);
        ASSERT_EQ(rows.size(), (c.nFrames + nFramesPerBlock - 1) / nFramesPerBlock);
        for (size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].size(), 2u + c.nBands);
            EXPECT_EQ(rows[i][0], i);
            EXPECT_NEAR(rows[i][1], static_cast<double>(i) * nFramesPerBlock / c.fields.nSampleRate, 1e-6);
            const auto loudest = std::max_element(rows[i].begin() + 2, rows[i].end());
            EXPECT_EQ(loudest - (rows[i].begin() + 2), nToneBand) << "block " << i;
        }

        // The spectrogram's colours are the CSV's levels, the loudest of those
        // sharing a pixel; the tone's row is the brightest of its column and
        // the rows away from it are dark.
        const Png picture = DecodePng(png);
        ASSERT_EQ(picture.nWidth, kPictureWidth);
        ASSERT_EQ(picture.nHeight, kPictureHeight);
        const PlotRect& s = kSpectrogramRect;
        const int x = s.x + s.nWidth / 2;
        const std::vector<double>& middle = rows[(x - s.x) * rows.size() / s.nWidth];
        const int nToneLuma = picture.Luma(x, SpectrogramBandY(nToneBand, c.nBands, c.nBlock));
        EXPECT_GT(nToneLuma, 100);
        for (int32_t j = 0; j < c.nBands; ++j) {
            const int y = SpectrogramBandY(j, c.nBands, c.nBlock);
            EXPECT_TRUE(picture.At(x, y) == LevelColour(CellLevel(middle, j, c.nBands, s.nHeight), kDefaultRange))
                << "band " << j;
            EXPECT_LE(picture.Luma(x, y), nToneLuma) << "band " << j;
            if (abs(j - nToneBand) >= 4 * (c.nBands / s.nHeight + 1)) {
                EXPECT_LT(picture.Luma(x, y), 90) << "band " << j;
            }
        }

        // Each bar of the chart rises to its level in the last block, in its colour.
        const PlotRect& b = kBarChartRect;
        const std::vector<double>& last = rows.back();
        for (int32_t j = 0; j < c.nBands; ++j) {
            const int32_t nLevel = CellLevel(last, j, c.nBands, b.nWidth);
            const Rgb colour = LevelColour(nLevel, kDefaultRange);
            const int xBar = BarChartBandX(j, c.nBands, c.nBlock);
            int nHeight = 0;
            while (nHeight < b.nHeight && picture.At(xBar, b.y + b.nHeight - 1 - nHeight) == colour)
                ++nHeight;
            const double dExpected = BarFraction(nLevel, kDefaultRange) * b.nHeight;
            EXPECT_NEAR(nHeight, dExpected, 1.0) << "band " << j << " at level " << nLevel;
        }
        EXPECT_GT(BarFraction(static_cast<int32_t>(last[2 + nToneBand]), kDefaultRange), 0.4);
    }
}

// A tone, then a second of silence: the last block is silent, and the
// chart marks the tone's band at the peak the CSV holds for it.
TEST_F(HostAppTest, ABarChartEndingInSilenceMarksThePeakOfEachBand)
{
    const FmtFields fields{1, 1, 8000, 16, false};
    Bytes samples = SineSamples(fields, 1000.0, 0.5, 8000);
    samples.resize(samples.size() + 2 * 8000, 0);
    const std::string wav = WorkPath("then silence.wav");
    const std::string csv = WorkPath("then silence.csv");
    const std::string png = WorkPath("then silence.png");
    WriteFileBytes(wav, WavFile(fields, samples));
    const HostRun run = RunHost({"--quiet", wav, "--bands", "16", "--csv", csv, "--png", png});
    ASSERT_EQ(run.nExit, 0u) << run.err;
    const std::vector<std::vector<double>> rows = CsvRows(csv);
    ASSERT_EQ(rows.size(), 8u);
    // 1 kHz is the first bin of band 4 of 16 at 8 kHz.
    const int32_t nToneBand = 4;
    EXPECT_EQ(*std::max_element(rows.back().begin() + 2, rows.back().end()), 0.0) << "the last block is not silent";
    int32_t nPeak = 0;
    for (const std::vector<double>& row : rows)
        nPeak = std::max(nPeak, static_cast<int32_t>(row[2 + nToneBand]));
    ASSERT_GT(BarFraction(nPeak, kDefaultRange), 0.5);

    const Png picture = DecodePng(png);
    ASSERT_EQ(picture.nWidth, kPictureWidth);
    const PlotRect& b = kBarChartRect;
    const int x = BarChartBandX(nToneBand, 16, 4096);
    std::vector<int> marked;
    for (int y = b.y; y < b.y + b.nHeight; ++y)
        if (picture.At(x, y) == kPeakMark)
            marked.push_back(y);
    const int yTop = b.y + b.nHeight - static_cast<int>(lround(BarFraction(nPeak, kDefaultRange) * b.nHeight));
    EXPECT_EQ(marked, (std::vector<int>{yTop - 2, yTop - 1}));
}

// The call takes whole blocks: a short last block is made up with silence,
// not with what the block before it held.
TEST_F(HostAppTest, AShortLastBlockIsMadeUpWithSilence)
{
    const FmtFields fields{1, 1, 8000, 16, false};
    Bytes samples = SineSamples(fields, 1000.0, 0.5, 2 * 2048);
    samples.resize(samples.size() + 2 * 10, 0);
    const std::string wav = WorkPath("short last block.wav");
    const std::string csv = WorkPath("short last block.csv");
    WriteFileBytes(wav, WavFile(fields, samples));
    const HostRun run = RunHost({"--quiet", wav, "--bands", "8", "--csv", csv});
    ASSERT_EQ(run.nExit, 0u) << run.err;
    const std::vector<std::vector<double>> rows = CsvRows(csv);
    ASSERT_EQ(rows.size(), 3u);
    // 1 kHz is the bin of band 2 of 8 at 8 kHz.
    EXPECT_GT(rows[1][2 + 2], 440.0);
    EXPECT_EQ(std::vector<double>(rows[2].begin() + 2, rows[2].end()), std::vector<double>(8, 0.0));
}

TEST_F(HostAppTest, PlainOutputHasNoEscapeCodesInAFileOrAPipe)
{
    const FmtFields fields{1, 2, 44100, 16, false};
    const std::string wav = WorkPath("plain.wav");
    WriteFileBytes(wav, WavFile(fields, SineSamples(fields, 440.0, 0.5, 10240)));
    for (Output output : {Output::kFile, Output::kPipe}) {
        SCOPED_TRACE(output == Output::kPipe ? "pipe" : "file");
        const HostRun run = RunHost({wav, "--bands", "8"}, output);
        ASSERT_EQ(run.nExit, 0u) << run.err;
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
        const std::vector<std::string> lines = Lines(run.out);
        // A summary of two lines, then a line for each of the five blocks.
        ASSERT_EQ(lines.size(), 7u) << run.out;
        EXPECT_EQ(lines[0], "plain.wav: 44100 Hz, 0.23 s; stereo, as it is");
        EXPECT_EQ(lines[1], "  8 bands of 2756 Hz, 4096 samples per call, range " + std::to_string(kDefaultRange.nLow) +
                                ":" + std::to_string(kDefaultRange.nHigh));
        EXPECT_EQ(lines[6].rfind("block 4  0.186 s  loudest band 0 (21.5 Hz) at ", 0), 0u) << lines[6];
    }
}

TEST_F(HostAppTest, QuietPrintsNothingButStillWritesTheCsv)
{
    const FmtFields fields{1, 1, 8000, 16, false};
    const std::string wav = WorkPath("quiet.wav");
    const std::string csv = WorkPath("quiet.csv");
    WriteFileBytes(wav, WavFile(fields, SineSamples(fields, 1000.0, 0.5, 5000)));
    const HostRun run = RunHost({"--quiet", wav, "--csv", csv});
    EXPECT_EQ(run.nExit, 0u) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(CsvRows(csv).size(), 3u);
}

TEST_F(HostAppTest, ALongFileShowsProgressOnStandardError)
{
    // 70 seconds: long enough to need it, small enough to write quickly.
    const FmtFields fields{1, 1, 8000, 8, false};
    const std::string wav = WorkPath("long.wav");
    WriteFileBytes(wav, WavFile(fields, Bytes(70 * 8000, 0x80)));
    const HostRun run = RunHost({wav});
    EXPECT_EQ(run.nExit, 0u) << run.err;
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 10u) << run.err;
    EXPECT_EQ(lines.front(), "HostApp: 0:07 of 1:10 played (10%)");
    EXPECT_EQ(lines.back(), "HostApp: 1:10 of 1:10 played (100%)");
    // --quiet keeps that off too.
    EXPECT_EQ(RunHost({wav, "--quiet"}).err, "");
}

TEST_F(HostAppTest, TheLevelsGoToStandardOutputAlone)
{
    const FmtFields fields{1, 1, 8000, 16, false};
    const std::string wav = WorkPath("to stdout.wav");
    WriteFileBytes(wav, WavFile(fields, SineSamples(fields, 1000.0, 0.5, 5000)));
    const HostRun run = RunHost({wav, "--csv", "-", "--bands", "4"}, Output::kPipe);
    EXPECT_EQ(run.nExit, 0u) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u + 3u) << run.out;
    EXPECT_EQ(lines[0].rfind("# HostApp levels: sample rate 8000 Hz, 4096 samples per call, 4 bands;", 0), 0u);
    EXPECT_EQ(lines[1], "block,time_s,3.906,1000.000,2000.000,3000.000");
    EXPECT_EQ(lines[4].rfind("2,0.512000,", 0), 0u) << lines[4];
}

// The library's version comes from the resource in the DLL it would play
// through, and the build's own is this release's.
TEST_F(HostAppTest, VersionNamesTheHostAndTheLibrary)
{
    const HostRun run = RunHost({"--version"});
    EXPECT_EQ(run.nExit, 0u);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_EQ(lines[0], "HostApp " SONABAR_VERSION_LABEL);
    EXPECT_EQ(lines[1], "plug-in: " + Utf8(ProgramDirectory()) + "Sonabar.dll");
    EXPECT_EQ(lines[2], "  version " SONABAR_VERSION_LABEL ", SHA-256");
    EXPECT_EQ(lines[4], "  this release's Sonabar.dll");
}

TEST_F(HostAppTest, HelpPrintsTheUsage)
{
    const HostRun run = RunHost({"--help"});
    EXPECT_EQ(run.nExit, 0u);
    EXPECT_EQ(run.out, WindowsLineEnds(UsageText(HostProgram())));
    EXPECT_EQ(run.err, "");
}

// reference_host/host_app/sound/tests/wav_reader_test.cpp names every
// fault of a file; here one of each way a bad file ends the run. A header
// the reader refuses gives one line naming the file and writes nothing; a
// data chunk that claims more than the file holds plays what it holds and
// says so.
TEST_F(HostAppTest, ABadFileGivesOneLineNamingItAndAnExitStatus)
{
    const FmtFields pcm16{1, 2, 8000, 16, false};
    Bytes adpcm = FmtBody(pcm16);
    adpcm[0] = 2;
    const struct {
        const char* pszName;
        Bytes file;
        DWORD nExit;
        const char* pszError;
        size_t nBlocksPlayed;
    } kCases[] = {
        {"refused", RiffWave({Chunk("fmt ", adpcm), Chunk("data", Bytes(8, 0))}), 1,
         "unsupported encoding: format tag 2 (only integer PCM, float, mu-law and A-law are supported)", 0},
        {"short", RiffWave({Chunk("fmt ", FmtBody(pcm16)), Chunk("data", Bytes(4000, 0), 400000)}), 3,
         "the data chunk claims 100000 frames but the file holds 1000; played those", 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const std::string wav = WorkPath(std::string(c.pszName) + ".wav");
        const std::string csv = WorkPath(std::string(c.pszName) + ".csv");
        WriteFileBytes(wav, c.file);
        const HostRun run = RunHost({wav, "--csv", csv});
        EXPECT_EQ(run.nExit, c.nExit);
        EXPECT_EQ(run.err, Complaint(wav + ": " + c.pszError));
        if (c.nBlocksPlayed == 0)
            EXPECT_FALSE(FileExists(csv));
        else
            EXPECT_EQ(CsvRows(csv).size(), c.nBlocksPlayed);
    }
}

TEST_F(HostAppTest, AMissingFileOrADirectoryCannotBeOpened)
{
    const std::string missing = WorkPath("no such file.wav");
    const std::string directory = WorkPath("a directory.wav");
    CreateDirectoryA(directory.c_str(), nullptr);
    const std::pair<std::string, std::string> kCases[] = {
        {missing, "cannot open: No such file or directory"},
        {directory, "is a directory, not a sound file"},
    };
    for (const auto& c : kCases) {
        const HostRun run = RunHost({c.first});
        EXPECT_EQ(run.nExit, 1u);
        EXPECT_EQ(run.err, Complaint(c.first + ": " + c.second));
        EXPECT_EQ(run.out, "");
    }
}

// A file as programs in the wild write it, which a strict reader would
// refuse (reference_host/host_app/sound/tests/wav_reader_test.cpp holds the
// others): odd-sized chunks before and after the sound. It plays in full,
// with its real length in the summary.
TEST_F(HostAppTest, AnUnusualButSoundFilePlaysInFull)
{
    const FmtFields stereo{1, 2, 8000, 16, false};
    const std::string wav = WorkPath("unusual.wav");
    WriteFileBytes(wav,
                   RiffWave({Chunk("LIST", Bytes(7, 'i')), Chunk("fmt ", FmtBody(stereo)),
                             Chunk("data", SineSamples(stereo, 1000.0, 0.5, 8001)), Chunk("LIST", Bytes(5, 'x'))}));
    const HostRun run = RunHost({wav, "--bands", "8"});
    EXPECT_EQ(run.nExit, 0u) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u + 4u) << run.out;
    EXPECT_EQ(lines[0].rfind("unusual.wav: 8000 Hz, 1.00 s; ", 0), 0u) << lines[0];
    // 1 kHz is the bin of band 2 of 8 at 8 kHz.
    EXPECT_NE(lines[3].find("loudest band 2 (1000 Hz)"), std::string::npos) << lines[3];
}

// reference_host/host_app/program/tests/options_test.cpp names every fault
// of a command line; a process shows one as one line and status 2, and
// plays and writes nothing.
TEST_F(HostAppTest, ANonsenseOptionGivesOneLineAndStatus2)
{
    const HostRun run = RunHost({"--png", "a.png", "--louder"});
    EXPECT_EQ(run.nExit, 2u);
    EXPECT_EQ(run.err, "HostApp: unknown option --louder (--help lists them)\r\n");
    EXPECT_EQ(run.out, "");
    // The host runs in the test's directory: a relative output would be there.
    EXPECT_FALSE(FileExists(WorkPath("a.png")));
}

TEST_F(HostAppTest, AnUnwritablePictureIsAHostFailure)
{
    const HostRun run = RunHost({"--quiet", "--png", WorkPath("no such directory\\out.png")});
    EXPECT_EQ(run.nExit, 4u);
    EXPECT_NE(run.err.find("out.png: cannot write"), std::string::npos) << run.err;
}

}
