// The reference host: plays a sound file, or the built-in signal, through
// Sonabar.dll one block at a time as a real host would, and shows the band
// levels it reports on the terminal, in a picture and in a CSV file.
#include "reference_host/host_app/terminal/console.h"
#include "reference_host/host_app/text/count_text.h"
#include "reference_host/host_app/outputs/csv_format.h"
#include "reference_host/host_app/plugin/debug_output.h"
#include "reference_host/host_app/sound/demo_signal.h"
#include "reference_host/host_app/terminal/display_text.h"
#include "reference_host/host_app/plugin/host_int_array.h"
#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/outputs/output_check.h"
#include "reference_host/host_app/outputs/output_file.h"
#include "reference_host/host_app/picture/picture.h"
#include "reference_host/host_app/picture/picture_layout.h"
#include "reference_host/host_app/sound/sound_signature.h"
#include "reference_host/host_app/picture/spectrogram_history.h"
#include "reference_host/host_app/plugin/spectrum_modules.h"
#include "reference_host/host_app/program/standard_input.h"
#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/host_app/sound/wav_reader.h"

#include <algorithm>
#include <errno.h>
#include <memory>
#include <stdio.h>
#include <string.h>

namespace {

enum ExitCode {
    kPlayed = 0,
    kBadSound = 1,
    kBadCommandLine = 2,
    kSoundEndedEarly = 3,
    kHostFailure = 4,
    kNoSpectrum = 5,
    kInterrupted = 130, // as shells report a program stopped by Ctrl-C
};

// Shorter sounds finish before a progress line would help.
const double kProgressFromSeconds = 60.0;

struct FileCloser {
    void operator()(FILE* pFile) const { fclose(pFile); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

FilePtr OpenFile(const std::string& path, const wchar_t* pszMode)
{
    return FilePtr(_wfopen(Utf16(path).c_str(), pszMode));
}

std::string BaseName(const std::string& path)
{
    return path.substr(path.find_last_of("\\/") + 1);
}

// The sound file as messages name it: "-" is standard input.
std::string SoundName(const std::string& soundFile)
{
    return soundFile == "-" ? "standard input" : soundFile;
}

// One line naming what went wrong.
void Complain(const Console& console, const std::string& what)
{
    console.Err("HostApp: " + what + "\n");
}

// The output named path, if one is; false after saying why it cannot be written.
bool OpenOutput(const Console& console, const std::string& path, std::unique_ptr<OutputFile>& output)
{
    if (path.empty())
        return true;
    output.reset(new OutputFile);
    if (output->Open(path))
        return true;
    Complain(console, path + ": " + output->Error());
    return false;
}

// The live display, redrawn in place within the window as it is now; in a
// window too small for it, the per-block line.
class LiveBars {
public:
    LiveBars(const Console& console, const RunInfo& info) : m_console(console), m_info(info) {}

    void Show(const int32_t* pLevels, double dSeconds, uint64_t nBlock)
    {
        int nColumns = 80, nRows = 24;
        m_console.WindowSize(nColumns, nRows);
        const bool bResized = nColumns != m_nColumns || nRows != m_nRows;
        m_nColumns = nColumns;
        m_nRows = nRows;
        // Debugger output came between: the next frame goes below it.
        if (DebugStringsShown() != m_nDebugStrings) {
            m_nDebugStrings = DebugStringsShown();
            m_nLines = 0;
        }
        const TerminalLayout layout = LayoutForWindow(nColumns, nRows, m_info.nBands);
        if (!layout.bFits) {
            if (!m_bSummaryShown)
                m_console.Out(RunSummary(m_info) + "\n");
            m_bSummaryShown = true;
            m_console.Out(BlockLine(nBlock, dSeconds, pLevels, m_info) + "\n");
            m_nLines = 0;
            return;
        }
        const std::vector<std::string> lines = BarDisplay(pLevels, dSeconds, m_info, layout);
        m_console.Out(FrameText(lines, m_nLines, bResized && m_nLines > 0));
        m_nLines = lines.size();
    }

    void Finish() { m_console.Out(DisplayEndText()); }

private:
    const Console& m_console;
    const RunInfo& m_info;
    size_t m_nLines = 0;
    int m_nColumns = 0, m_nRows = 0;
    long m_nDebugStrings = 0;
    bool m_bSummaryShown = false;
};

// Progress on standard error: rewritten in place on a terminal, else a
// line at each tenth, or at each minute of a sound of unknown length,
// which shows none until it has played as long as a sound that gets it.
class Progress {
public:
    Progress(const Console& console, double dTotalSeconds) : m_console(console), m_dTotalSeconds(dTotalSeconds) {}

    void Update(double dPlayedSeconds)
    {
        const bool bLengthKnown = m_dTotalSeconds != kLengthUnknown;
        if (!bLengthKnown && dPlayedSeconds < kProgressFromSeconds)
            return;
        if (m_console.ErrorIsTerminal()) {
            const double dNow = WallSeconds();
            if (dNow - m_dShownAt < 0.25)
                return;
            m_dShownAt = dNow;
            m_console.Err("\rHostApp: " + ProgressText(dPlayedSeconds, m_dTotalSeconds) + "   ");
        } else {
            const int nStep =
                static_cast<int>(bLengthKnown ? 10.0 * dPlayedSeconds / m_dTotalSeconds : dPlayedSeconds / 60.0);
            if (nStep == m_nStepShown)
                return;
            m_nStepShown = nStep;
            m_console.Err("HostApp: " + ProgressText(dPlayedSeconds, m_dTotalSeconds) + "\n");
        }
        m_bShown = true;
    }

    void Finish(double dPlayedSeconds)
    {
        if (m_console.ErrorIsTerminal() && m_bShown)
            m_console.Err("\rHostApp: " + ProgressText(dPlayedSeconds, m_dTotalSeconds) + "   \n");
    }

private:
    const Console& m_console;
    double m_dTotalSeconds;
    double m_dShownAt = -1.0;
    int m_nStepShown = 0;
    bool m_bShown = false;
};

// What a run plays: the built-in signal, or a WAV file or standard input
// streamed block by block.
struct Sound {
    DemoSignal demo;
    // The sound file's identity is empty for the built-in signal and a pipe.
    FileFacts facts;
    FilePtr file;
    uint64_t cbInput = kUnknownSize;
    std::unique_ptr<FileSource> fileSource;
    std::unique_ptr<WavReader> reader;
    FrameSource* pSource = &demo;
};

// The bytes of the sound file name, "-" for standard input; false after
// saying why they cannot be read.
bool OpenInput(const std::string& name, const Console& console, Sound& sound)
{
    if (name == "-") {
        if (StandardInputIsConsole()) {
            Complain(console, "standard input is a terminal, not a sound file: pipe one into it, as in "
                              "sox song.flac -t wav - | HostApp.exe -");
            return false;
        }
        sound.facts.identity = StandardInputIdentity();
        sound.fileSource.reset(new FileSource(BinaryStandardInput()));
        return true;
    }
    sound.facts = ExamineFile(name);
    if (sound.facts.bIsDirectory) {
        Complain(console, name + ": is a directory, not a sound file");
        return false;
    }
    sound.file = OpenFile(name, L"rb");
    if (!sound.file) {
        Complain(console, name + ": cannot open: " + strerror(errno));
        return false;
    }
    sound.cbInput = sound.facts.cbSize;
    sound.fileSource.reset(new FileSource(sound.file.get()));
    return true;
}

// Opens the sound file the options name, if any, and says in info what is
// played; false after saying why it cannot be.
bool OpenSound(const Options& options, const Console& console, Sound& sound, RunInfo& info)
{
    info = {"demo signal",  kDemoSampleRate, options.nBands,
            options.nBlock, options.range,   static_cast<double>(kDemoFrames) / kDemoSampleRate};
    if (options.soundFile.empty())
        return true;
    const std::string& name = options.soundFile;
    if (!OpenInput(name, console, sound))
        return false;
    sound.reader.reset(new WavReader(*sound.fileSource, sound.cbInput));
    std::string error;
    if (!sound.reader->Open(error)) {
        Complain(console,
                 SoundName(name) + ": " + error + (sound.reader->OtherFormat() ? "; " + ConversionHint(name) : ""));
        return false;
    }
    if (!sound.reader->Warning().empty())
        Complain(console, SoundName(name) + ": " + sound.reader->Warning());
    sound.pSource = sound.reader.get();
    info.source = name == "-" ? SoundName(name) : BaseName(name);
    info.nSampleRate = sound.reader->Format().nSampleRate;
    info.dTotalSeconds = sound.reader->LengthKnown()
                             ? static_cast<double>(sound.reader->ClaimedFrames()) / info.nSampleRate
                             : kLengthUnknown;
    return true;
}

// The files a run writes; either may be absent.
struct Outputs {
    std::unique_ptr<OutputFile> csv;
    std::unique_ptr<OutputFile> png;
};

// Whether the outputs may be written where the options say: never over the
// sound file, a directory or a file of another kind (without --force).
bool OutputsAllowed(const Options& options, const Console& console, const Sound& sound)
{
    std::vector<OutputTarget> targets;
    if (!options.pngFile.empty())
        targets.push_back({"--png", OutputKind::kPicture, options.pngFile, ExamineFile(options.pngFile)});
    if (!options.csvFile.empty() && options.csvFile != "-")
        targets.push_back({"--csv", OutputKind::kLevels, options.csvFile, ExamineFile(options.csvFile)});
    const std::string refusal =
        CheckOutputs(targets, sound.facts.identity.empty() ? nullptr : &sound.facts, options.bForce);
    if (!refusal.empty())
        Complain(console, refusal);
    return refusal.empty();
}

bool OpenOutputs(const Options& options, const Console& console, const RunInfo& info, Outputs& outputs)
{
    if (!OpenOutput(console, options.csvFile, outputs.csv) || !OpenOutput(console, options.pngFile, outputs.png))
        return false;
    if (outputs.csv)
        outputs.csv->Write(CsvHeader(info.nSampleRate, options.nBlock, options.nBands));
    return true;
}

// What a run shows as it plays, chosen from the options and where
// standard output goes.
struct Shown {
    // Standard output is the CSV's when it is named "-".
    Shown(const Options& options, const Console& console, const RunInfo& info)
        : bQuiet(options.bQuiet || options.csvFile == "-"), bLive(!bQuiet && console.OutputIsTerminal()),
          bLines(!bQuiet && !bLive), liveBars(console, info)
    {
        if (!bLive && !options.bQuiet &&
            (info.dTotalSeconds > kProgressFromSeconds || info.dTotalSeconds == kLengthUnknown))
            progress.reset(new Progress(console, info.dTotalSeconds));
    }

    const bool bQuiet;
    const bool bLive;
    const bool bLines;
    LiveBars liveBars;
    std::unique_ptr<Progress> progress;
};

// How far a run got: the frames played, the levels of the last block, the
// highest of each band and every block's in the history.
struct Played {
    uint64_t nFrames = 0;
    bool bInterrupted = false;
    std::vector<int32_t> lastLevels;
    std::vector<int32_t> peakLevels;
    SpectrogramHistory history;
};

// Reads the sound block by block, hands each block to GetFFTSp and takes
// its levels to every output, until the sound ends or Ctrl-C.
void PlayBlocks(const Options& options, const Console& console, const RunInfo& info, PFN_GetFFTSp pfnGetFFTSp,
                FrameSource& source, Outputs& outputs, Shown& shown, Played& played)
{
    const size_t nFramesPerBlock = static_cast<size_t>(options.nBlock) / 2;
    const double dSecondsPerBlock = static_cast<double>(nFramesPerBlock) / info.nSampleRate;
    std::vector<int32_t> samples(options.nBlock);
    HostIntArray array(options.nBlock);
    played.lastLevels.assign(options.nBands, 0);
    played.peakLevels.assign(options.nBands, INT32_MIN);
    WallSeconds();
    CatchInterrupt();
    for (uint64_t nBlock = 0;; ++nBlock) {
        if (Interrupted()) {
            played.bInterrupted = true;
            break;
        }
        const size_t nFrames = source.ReadFrames(samples.data(), nFramesPerBlock);
        if (nFrames == 0)
            break;
        // A short last block is padded with silence: the call takes whole blocks.
        std::fill(samples.begin() + 2 * nFrames, samples.end(), 0);
        array.Values() = samples;
        pfnGetFFTSp(nullptr, &array, options.nBlock, options.nBands);
        std::vector<int32_t>& levels = played.lastLevels;
        levels.assign(array.Values().begin(), array.Values().begin() + options.nBands);
        for (int32_t j = 0; j < options.nBands; ++j)
            played.peakLevels[j] = std::max(played.peakLevels[j], levels[j]);
        played.nFrames += nFrames;

        const double dSeconds = nBlock * dSecondsPerBlock;
        played.history.AddBlock(levels.data());
        if (outputs.csv)
            outputs.csv->Write(CsvRow(nBlock, dSeconds, levels.data(), options.nBands));
        if (shown.bLive) {
            if (!options.bFast)
                WaitUntil(dSeconds);
            shown.liveBars.Show(levels.data(), dSeconds, nBlock);
        }
        if (shown.bLines)
            console.Out(BlockLine(nBlock, dSeconds, levels.data(), info) + "\n");
        if (shown.progress)
            shown.progress->Update(dSeconds + nFrames / static_cast<double>(info.nSampleRate));
        if (nFrames < nFramesPerBlock)
            break;
    }
}

// Puts the CSV in place and writes the picture; false after saying what
// could not be written.
bool WriteOutputs(const Options& options, const Console& console, const RunInfo& info, const Played& played,
                  Outputs& outputs, bool bQuiet)
{
    bool bWritten = true;
    if (outputs.csv) {
        if (!outputs.csv->Commit()) {
            Complain(console, options.csvFile + ": " + outputs.csv->Error());
            bWritten = false;
        } else if (!bQuiet) {
            console.Out("levels: " + options.csvFile + "\n");
        }
    }
    if (outputs.png) {
        const double dSecondsPerBlock = static_cast<double>(options.nBlock / 2) / info.nSampleRate;
        const double dPlayedSeconds = played.nFrames / static_cast<double>(info.nSampleRate);
        const PictureInfo pictureInfo = {"SONABAR - " + info.source + " - " + std::to_string(info.nSampleRate) +
                                             " HZ - " + CountText(options.nBands, "BAND", "BANDS") + " - " +
                                             std::to_string(options.nBlock) + " SAMPLES PER CALL",
                                         info.nSampleRate,
                                         options.nBlock,
                                         options.range,
                                         dSecondsPerBlock,
                                         dPlayedSeconds};
        std::vector<uint8_t> png;
        if (!EncodePng(RenderPicture(played.history, played.lastLevels.data(), played.peakLevels.data(), pictureInfo),
                       png)) {
            Complain(console, options.pngFile + ": cannot encode the picture");
            bWritten = false;
        } else if (!outputs.png->Write(std::string(png.begin(), png.end())) || !outputs.png->Commit()) {
            Complain(console, options.pngFile + ": " + outputs.png->Error());
            bWritten = false;
        } else if (!bQuiet) {
            console.Out("picture: " + options.pngFile + "\n");
        }
    }
    return bWritten;
}

int Run(const Options& options, const Console& console)
{
    Sound sound;
    RunInfo info;
    if (!OpenSound(options, console, sound, info))
        return kBadSound;
    if (!OutputsAllowed(options, console, sound))
        return kBadCommandLine;
    std::string error;
    bool bNoTransform = false;
    const PFN_GetFFTSp pfnGetFFTSp = LoadSpectrumModules(error, bNoTransform);
    if (!pfnGetFFTSp) {
        Complain(console, error);
        return kHostFailure;
    }
    if (bNoTransform)
        Complain(console, "no Tonewerk.dll beside HostApp.exe: playing without the transform module");
    Outputs outputs;
    if (!OpenOutputs(options, console, info, outputs))
        return kHostFailure;

    Shown shown(options, console, info);
    if (shown.bLines)
        console.Out(RunSummary(info) + "\n");
    Played played{
        0,
        false,
        {},
        {},
        SpectrogramHistory(options.nBands, kSpectrogramRect.nHeight, static_cast<size_t>(kSpectrogramRect.nWidth))};
    PlayBlocks(options, console, info, pfnGetFFTSp, *sound.pSource, outputs, shown, played);

    const double dPlayedSeconds = played.nFrames / static_cast<double>(info.nSampleRate);
    if (shown.bLive && !options.bFast && !played.bInterrupted)
        WaitUntil(dPlayedSeconds);
    if (shown.bLive)
        shown.liveBars.Finish();
    if (shown.progress)
        shown.progress->Finish(dPlayedSeconds);
    const bool bAnyBlock = played.history.Blocks() > 0;
    if (played.bInterrupted)
        Complain(console, InterruptedText(dPlayedSeconds, info.dTotalSeconds, bAnyBlock));
    if (played.bInterrupted && !bAnyBlock)
        return kInterrupted;
    if (!bAnyBlock) {
        Complain(console, SoundName(options.soundFile) + ": no samples: the file ends where its data chunk begins");
        return kBadSound;
    }
    const bool bWritten = WriteOutputs(options, console, info, played, outputs, shown.bQuiet);

    const bool bTruncated = sound.reader && sound.reader->Truncated();
    if (bTruncated)
        Complain(console, SoundName(options.soundFile) + ": the data chunk claims " +
                              CountText(sound.reader->ClaimedFrames(), "frame", "frames") + " but " +
                              (options.soundFile == "-" ? "the stream" : "the file") + " holds " +
                              std::to_string(sound.reader->FramesRead()) + "; played those");
    // The most serious first: lost output, then levels that mean nothing
    // (the library says on the debugger output when it cannot make a
    // spectrum), then a run cut short by the user, then a short file.
    if (!bWritten)
        return kHostFailure;
    if (bNoTransform || DebugStringsShown() > 0)
        return kNoSpectrum;
    if (played.bInterrupted)
        return kInterrupted;
    return bTruncated ? kSoundEndedEarly : kPlayed;
}

}

int wmain(int argc, wchar_t** argv)
{
    const Console console;
    ShowDebugOutput(console);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Utf8(argv[i]));
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        Complain(console, error);
        return kBadCommandLine;
    }
    if (options.bHelp) {
        console.Out(UsageText());
        return kPlayed;
    }
    if (options.bVersion) {
        console.Out(std::string("HostApp ") + HOST_APP_VERSION + "\n" + SonabarVersionText() + "\n");
        return kPlayed;
    }
    return Run(options, console);
}
