#include "reference_host/host_app/program/run.h"

#include "reference_host/host_app/plugin/debug_output.h"
#include "reference_host/host_app/plugin/spectrum_modules.h"
#include "reference_host/host_app/program/complaint.h"
#include "reference_host/host_app/program/exit_status.h"
#include "reference_host/host_app/program/play_blocks.h"
#include "reference_host/host_app/program/release_sonabar.h"
#include "reference_host/host_app/program/run_context.h"
#include "reference_host/host_app/program/run_messages.h"
#include "reference_host/host_app/program/run_outputs.h"
#include "reference_host/host_app/program/sound_input.h"
#include "reference_host/host_app/terminal/wall_clock.h"

int Run(const Options& options, const std::string& program, const Console& console)
{
    Sound sound;
    if (!OpenSound(options.soundFile, program, console, sound))
        return kBadSound;
    RunContext run(options, console, DescribeRun(options, sound));
    if (!OutputsAllowed(run, sound))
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
    if (!OpenOutputs(run, outputs))
        return kHostFailure;

    Shown& shown = run.shown;
    const ReleaseSonabar release = ThisReleaseSonabar();
    const bool bThisRelease = VerdictOn(modules.Library(), release.sha256) == PluginVerdict::kThisRelease;
    // Said of a file --dll names, and of any that is not this release's.
    if ((!options.dllFile.empty() || !bThisRelease) && !shown.bQuiet)
        console.Out(PluginSummary(modules.Library(), release));
    if (shown.bLines)
        console.Out(RunSummary(run.info));
    PlayBlocks(run, modules.GetFFTSp(), *sound.pSource, outputs);

    const Played& played = run.played;
    const double dPlayedSeconds = run.PlayedSeconds();
    if (shown.bLive && !options.bFast && !played.bInterrupted)
        WaitUntil(dPlayedSeconds);
    if (shown.bLive)
        shown.liveBars.Finish();
    if (shown.progress)
        shown.progress->Finish(dPlayedSeconds);
    const bool bAnyBlock = played.history.Blocks() > 0;
    if (played.bInterrupted)
        Complain(console, InterruptedText(dPlayedSeconds, run.info.dTotalSeconds, bAnyBlock,
                                          !options.pngFile.empty() || !options.csvFile.empty()));
    if (played.bInterrupted && !bAnyBlock)
        return kInterrupted;
    if (!bAnyBlock) {
        Complain(console, NoSamplesText(options.soundFile));
        return kBadSound;
    }
    const bool bWritten = WriteOutputs(run, outputs);

    const bool bTruncated = sound.reader && sound.reader->Truncated();
    if (bTruncated)
        Complain(console, TruncatedText(options.soundFile, sound.reader->ClaimedFrames(), sound.reader->FramesRead()));
    RunEnd end;
    end.bOutputLost = !bWritten;
    // The library says on the debugger output when it cannot make a spectrum.
    end.bNoSpectrum = bNoTransform || DebugStringsShown() > 0;
    end.bInterrupted = played.bInterrupted;
    end.bNotThisRelease = !bThisRelease;
    end.bSoundEndedEarly = bTruncated;
    return RunEndStatus(end);
}
