// The host program under Wine, run as a user runs it, on WAV files the
// tests write: what it prints, the exit status, and the CSV and PNG it makes.
#include "reference_host/host_app/bands/band_cells.h"
#include "reference_host/host_app/program/tests/host_run.h"
#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/picture/picture.h"
#include "reference_host/host_app/picture/picture_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <math.h>

namespace {

struct ToneCase {
    const char* pszName;
    FmtFields fields;
    double dHz;
    int32_t nBands;
    int32_t nBlock;
    uint32_t nFrames;
};

// Tones on a band's bin and between bins, in every encoding; whole blocks,
// so the last block, the one the bar chart shows, holds the tone throughout.
const ToneCase kToneCases[] = {
    {"16-bit stereo, on the bin of band 7", {1, 2, 48000, 16, false}, 5250.0, 32, 4096, 12 * 2048},
    {"24-bit mono, between bins", {1, 1, 22050, 24, false}, 3000.0, 32, 4096, 10 * 2048},
    {"float stereo, 64 bands of a longer block", {3, 2, 44100, 32, false}, 15100.0, 64, 8192, 8 * 4096},
    {"unsigned 8-bit mono at 8 kHz, on the bin of band 8", {1, 1, 8000, 8, false}, 1000.0, 16, 1024, 16 * 512},
    {"extensible 32-bit stereo at 96 kHz", {1, 2, 96000, 32, true}, 20000.0, 48, 2048, 20 * 1024},
    // More bands than the picture has pixel rows, and than its bar chart has
    // pixel columns: on the bin of band 23 of 512 and band 46 of 1024.
    {"512 bands, on bin 46", {1, 1, 44100, 16, false}, 46 * 44100.0 / 2048, 512, 4096, 8 * 2048},
    {"1024 bands, on bin 46", {1, 1, 44100, 16, false}, 46 * 44100.0 / 2048, 1024, 4096, 8 * 2048},
};

// The level a band's cell shows: the loudest of the bands that share it.
int32_t CellLevel(const std::vector<double>& row, int32_t nBand, int32_t nBands, int32_t nPixels)
{
    const int32_t nCells = CellCount(nBands, nPixels);
    const Span bands = BandsOfCell(CellOfBand(nBand, nCells, nBands), nCells, nBands);
    return static_cast<int32_t>(*std::max_element(row.begin() + 2 + bands.nFirst, row.begin() + 2 + bands.nEnd));
}

TEST(HostAppTest, LoudestBandAndBrightestRowAreTheTone)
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
TEST(HostAppTest, ABarChartEndingInSilenceMarksThePeakOfEachBand)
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

TEST(HostAppTest, PlainOutputHasNoEscapeCodesInAFileOrAPipe)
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
        // A summary, then a line for each of the five blocks.
        ASSERT_EQ(lines.size(), 6u) << run.out;
        EXPECT_EQ(lines[0], "plain.wav: 44100 Hz, 0.23 s; 8 bands of 2756 Hz, 4096 samples per call, range " +
                                std::to_string(kDefaultRange.nLow) + ":" + std::to_string(kDefaultRange.nHigh) +
                                "; stereo, as it is");
        EXPECT_EQ(lines[5].rfind("block 4  0.186 s  loudest band 0 (21.5 Hz) at ", 0), 0u) << lines[5];
    }
}

TEST(HostAppTest, QuietPrintsNothingButStillWritesTheCsv)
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

TEST(HostAppTest, ALongFileShowsProgressOnStandardError)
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

TEST(HostAppTest, TheLevelsGoToStandardOutputAlone)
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

// The library's version comes from the resource in the loaded DLL.
TEST(HostAppTest, VersionNamesTheHostAndTheLibrary)
{
    const HostRun run = RunHost({"--version"});
    EXPECT_EQ(run.nExit, 0u);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0], "HostApp " PROJECT_VERSION);
    EXPECT_EQ(lines[1], "Sonabar.dll " PROJECT_VERSION);
}

TEST(HostAppTest, HelpListsTheOptions)
{
    const HostRun run = RunHost({"--help"});
    EXPECT_EQ(run.nExit, 0u);
    EXPECT_EQ(RunHost({"-h"}).out, run.out);
    for (const char* pszOption : {"--bands", "--block", "--range", "--png", "--csv", "--fast", "--quiet"})
        EXPECT_NE(run.out.find(pszOption), std::string::npos) << pszOption;
}

struct BadFileCase {
    const char* pszName;
    Bytes file;
    DWORD nExit;
    const char* pszError;
};

std::vector<BadFileCase> BadFiles()
{
    const FmtFields pcm16{1, 2, 8000, 16, false};
    const Bytes fmt = Chunk("fmt ", FmtBody(pcm16));
    Bytes cutHeader = RiffWave({fmt});
    cutHeader.resize(30);
    Bytes badAlign = FmtBody(pcm16);
    badAlign[12] = 3;
    Bytes adpcm = FmtBody(pcm16);
    adpcm[0] = 2;
    const Bytes text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'};
    return {
        {"not RIFF/WAVE", text, 1, "not a RIFF/WAVE file"},
        {"truncated header", cutHeader, 1, "truncated header: the file ends inside the fmt chunk"},
        {"inconsistent header", RiffWave({Chunk("fmt ", badAlign), Chunk("data", Bytes(8, 0))}), 1,
         "inconsistent header: block align 3, expected 4"},
        {"unsupported encoding", RiffWave({Chunk("fmt ", adpcm), Chunk("data", Bytes(8, 0))}), 1,
         "unsupported encoding: format tag 2 (only integer PCM, float, \xC2\xB5-law and A-law are supported)"},
        {"16-bit A-law", WavFile({6, 1, 8000, 16, false}, Bytes(12, 0)), 1, "unsupported encoding: 16-bit A-law"},
        {"empty data chunk", WavFile(pcm16, {}), 1, "no samples: the data chunk is empty"},
        {"data chunk with nothing in it", RiffWave({fmt, Chunk("data", {}, 4000)}), 1,
         "no samples: the file ends where its data chunk begins"},
        {"data chunk claiming more than the file", RiffWave({fmt, Chunk("data", Bytes(4000, 0), 400000)}), 3,
         "the data chunk claims 100000 frames but the file holds 1000; played those"},
    };
}

TEST(HostAppTest, EachBadFileGivesOneLineNamingItAndAnExitStatus)
{
    for (const BadFileCase& c : BadFiles()) {
        SCOPED_TRACE(c.pszName);
        const std::string wav = WorkPath("bad.wav");
        const std::string csv = WorkPath("bad.csv");
        WriteFileBytes(wav, c.file);
        const HostRun run = RunHost({wav, "--csv", csv});
        EXPECT_EQ(run.nExit, c.nExit);
        EXPECT_EQ(run.err, "HostApp: " + wav + ": " + c.pszError + "\n");
    }
    // What a short data chunk held is played.
    EXPECT_EQ(CsvRows(WorkPath("bad.csv")).size(), 1u);
}

TEST(HostAppTest, AMissingFileOrADirectoryCannotBeOpened)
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
        EXPECT_EQ(run.err, "HostApp: " + c.first + ": " + c.second + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// Files written as programs in the wild write them, which a strict reader
// would refuse: each plays in full, with its real length in the summary.
TEST(HostAppTest, UnusualButSoundFilesPlayInFull)
{
    const FmtFields stereo{1, 2, 8000, 16, false};
    const FmtFields mono8{1, 1, 8000, 8, false};
    const Bytes tone = SineSamples(stereo, 1000.0, 0.5, 8001);
    Bytes oddTone = SineSamples(mono8, 1000.0, 0.5, 8001);
    Bytes unpadded = RiffWave({Chunk("fmt ", FmtBody(mono8)), Chunk("data", oddTone)});
    unpadded.pop_back();
    Bytes streamed = RiffWave({Chunk("fmt ", FmtBody(stereo)), Chunk("data", tone, 0xFFFFFFFF)});
    streamed[4] = streamed[5] = streamed[6] = streamed[7] = 0xFF;
    const struct {
        const char* pszName;
        Bytes file;
    } kCases[] = {
        {"LIST chunks before and after, odd-sized",
         RiffWave({Chunk("LIST", Bytes(7, 'i')), Chunk("fmt ", FmtBody(stereo)), Chunk("data", tone),
                   Chunk("LIST", Bytes(5, 'x'))})},
        {"an odd data chunk at the end without its pad byte", unpadded},
        {"the data size a writer to a pipe leaves", streamed},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const std::string wav = WorkPath("unusual.wav");
        WriteFileBytes(wav, c.file);
        const HostRun run = RunHost({wav, "--bands", "8"});
        EXPECT_EQ(run.nExit, 0u) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 1u + 4u) << run.out;
        EXPECT_EQ(lines[0].rfind("unusual.wav: 8000 Hz, 1.00 s; ", 0), 0u) << lines[0];
        // 1 kHz is the bin of band 2 of 8 at 8 kHz.
        EXPECT_NE(lines[2].find("loudest band 2 (1000 Hz)"), std::string::npos) << lines[2];
    }
}

// Each line names what was typed, or the default behind the fault, and what is allowed.
TEST(HostAppTest, NonsenseOptionsGiveOneLineAndStatus2)
{
    const struct {
        std::vector<std::string> args;
        const char* pszError;
    } kCases[] = {
        {{"--bands", "0"},
         "--bands 0: must be a whole number from 1 to a quarter of --block, 1024 at the default "
         "--block 4096"},
        {{"--block", "8"},
         "--block 8: holds at most 2 bands (a quarter of it), and --bands is 32 by default: give "
         "--bands 2 or fewer"},
        {{"--png", "a.png", "--png", "b.png"}, "--png is given twice, as a.png and as b.png: give it once"},
        {{"--block", "1000"}, "--block 1000: must be a power of two from 8 to 1048576"},
        {{"--range", "9:1"}, "--range 9:1: must be two whole numbers LO:HI with LO below HI"},
        {{"--bands", "lots"}, "--bands lots: must be a whole number from 1 to a quarter of --block"},
        {{"--png"}, "--png needs a value"},
        {{"--louder"}, "unknown option --louder (--help lists them)"},
    };
    DeleteFileA("a.png");
    DeleteFileA("b.png");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args[0]);
        const HostRun run = RunHost(c.args);
        EXPECT_EQ(run.nExit, 2u);
        EXPECT_EQ(run.err.rfind(std::string("HostApp: ") + c.pszError, 0), 0u) << run.err;
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(FileExists("a.png") || FileExists("b.png"));
}

TEST(HostAppTest, AnUnwritablePictureIsAHostFailure)
{
    const HostRun run = RunHost({"--quiet", "--png", WorkPath("no such directory\\out.png")});
    EXPECT_EQ(run.nExit, 4u);
    EXPECT_NE(run.err.find("out.png: cannot write"), std::string::npos) << run.err;
}

}
