/*
 * Plays the sound through GetFFTSp block by block. Each turn reads frames, pads a short block, has
 * the library replace the samples in the array with levels, and passes those to the peaks, the
 * history, the CSV and whichever display Shown chose. Played gathers the results for the caller to
 * use once the loop ends.
 */
#include "reference_host/host_app/program/play_blocks.h"

#include "reference_host/host_app/outputs/csv_format.h"
#include "reference_host/host_app/plugin/debug_output.h"
#include "reference_host/host_app/plugin/host_int_array.h"
#include "reference_host/host_app/terminal/interrupt.h"
#include "reference_host/host_app/terminal/wall_clock.h"

#include <algorithm>

Shown::Shown(const Options& options, const Console& console, const RunInfo& info)
    : bQuiet(options.bQuiet || options.csvFile == "-"), bLive(!bQuiet && console.OutputIsTerminal()),
      bLines(!bQuiet && !bLive), liveBars(console, info)
{
    // Tests the option and not the member bQuiet, so a run with its CSV on standard output can
    // still show progress.
    if (!bLive && !options.bQuiet &&
        (info.dTotalSeconds > kProgressFromSeconds || !LengthKnown(info.dTotalSeconds)))
        progress.reset(new Progress(console, info.dTotalSeconds));
}

void PlayBlocks(const Options& options, const Console& console, const RunInfo& info, PFN_GetFFTSp pfnGetFFTSp,
                FrameSource& source, Outputs& outputs, Shown& shown, Played& played)
{
    // Two interleaved samples make a frame: a block of 4096 is 2048 frames, about 46 ms at 44100
    // Hz.
    const size_t nFramesPerBlock = static_cast<size_t>(options.nBlock) / 2;
    const double dSecondsPerBlock = static_cast<double>(nFramesPerBlock) / info.nSampleRate;
    std::vector<int32_t> samples(options.nBlock);
    HostIntArray array(options.nBlock);
    played.lastLevels.assign(options.nBands, 0);
    // The lowest value, so that even a negative first level becomes the peak.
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
        // The whole array is refilled because the last call left levels in its first elements.
        array.Values() = samples;
        pfnGetFFTSp(nullptr, &array, options.nBlock, options.nBands);
        std::vector<int32_t>& levels = played.lastLevels;
        levels.assign(array.Values().begin(), array.Values().begin() + options.nBands);
        for (int32_t j = 0; j < options.nBands; ++j)
            played.peakLevels[j] = std::max(played.peakLevels[j], levels[j]);
        played.nFrames += nFrames;

        // The time at which the block starts; the progress below adds the block's own frames.
        const double dSeconds = nBlock * dSecondsPerBlock;
        played.history.AddBlock(levels.data());
        if (outputs.csv)
            outputs.csv->Write(CsvRow(nBlock, dSeconds, levels.data(), options.nBands));
        if (shown.bLive) {
            if (!options.bFast)
                WaitUntil(dSeconds);
            shown.liveBars.Show(levels.data(), dSeconds, nBlock, DebugStringsShown());
        }
        if (shown.bLines)
            console.Out(BlockLine(nBlock, dSeconds, levels.data(), info) + "\n");
        if (shown.progress)
            shown.progress->Update(dSeconds + nFrames / static_cast<double>(info.nSampleRate));
        // A short read marks the end of the sound, so no further read is tried.
        if (nFrames < nFramesPerBlock)
            break;
    }
}
