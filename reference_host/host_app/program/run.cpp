#include "reference_host/host_app/program/run.h"

#include "reference_host/host_app/picture/picture_layout.h"
#include "reference_host/host_app/plugin/debug_output.h"
#include "reference_host/host_app/plugin/spectrum_modules.h"
#include "reference_host/host_app/program/complaint.h"
#include "reference_host/host_app/program/exit_status.h"
#include "reference_host/host_app/program/play_blocks.h"
#include "reference_host/host_app/program/run_messages.h"
#include "reference_host/host_app/program/run_outputs.h"
#include "reference_host/host_app/program/sound_input.h"
#include "reference_host/host_app/terminal/wall_clock.h"
#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/module_loading/module_file.h"

namespace {

// The lines on the library --dll names, and whether it is this release's:
// the Sonabar.dll beside the program, which the release packs there.
std::string PluginLines(const std::string& dllFile)
{
    const auto factsOf = [](const std::wstring& path) {
        return PluginFacts{Utf8(path), FileVersion(path), FileSha256(path)};
    };
    return PluginSummary(factsOf(LibraryPath(dllFile)), factsOf(LibraryPath("")));
}

}

int Run(const Options& options, const std::string& program, const Console& console)
{
    Sound sound;
    RunInfo info;
    if (!OpenSound(options, program, console, sound, info))
        return kBadSound;
    if (!OutputsAllowed(options, console, sound))
        return kBadCommandLine;
    SpectrumModules modules;
    std::string error;
    if (!modules.Load(options.dllFile, error)) {
        Complain(console, error);
        return kHostFailure;
    }
    const bool bNoTransform = modules.NoTransform();
    if (bNoTransform)
        Complain(console, NoTransformText());
    Outputs outputs;
    if (!OpenOutputs(options, console, info, outputs))
        return kHostFailure;

    Shown shown(options, console, info);
    if (!options.dllFile.empty() && !shown.bQuiet)
        console.Out(PluginLines(options.dllFile));
    if (shown.bLines)
        console.Out(RunSummary(info));
    Played played{
        0,
        false,
        {},
        {},
        SpectrogramHistory(options.nBands, kSpectrogramRect.nHeight, static_cast<size_t>(kSpectrogramRect.nWidth))};
    PlayBlocks(options, console, info, modules.GetFFTSp(), *sound.pSource, outputs, shown, played);

    const double dPlayedSeconds = played.nFrames / static_cast<double>(info.nSampleRate);
    if (shown.bLive && !options.bFast && !played.bInterrupted)
        WaitUntil(dPlayedSeconds);
    if (shown.bLive)
        shown.liveBars.Finish();
    if (shown.progress)
        shown.progress->Finish(dPlayedSeconds);
    const bool bAnyBlock = played.history.Blocks() > 0;
    if (played.bInterrupted)
        Complain(console, InterruptedText(dPlayedSeconds, info.dTotalSeconds, bAnyBlock,
                                          !options.pngFile.empty() || !options.csvFile.empty()));
    if (played.bInterrupted && !bAnyBlock)
        return kInterrupted;
    if (!bAnyBlock) {
        Complain(console, NoSamplesText(options.soundFile));
        return kBadSound;
    }
    const bool bWritten = WriteOutputs(options, console, info, played, outputs, shown.bQuiet);

    const bool bTruncated = sound.reader && sound.reader->Truncated();
    if (bTruncated)
        Complain(console, TruncatedText(options.soundFile, sound.reader->ClaimedFrames(), sound.reader->FramesRead()));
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
