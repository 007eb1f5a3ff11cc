#include "reference_host/host_app/program/play_blocks.h"

#include "reference_host/host_app/outputs/csv_format.h"
#include "reference_host/host_app/plugin/debug_output.h"
#include "reference_host/host_app/plugin/host_int_array.h"
#include "reference_host/host_app/terminal/interrupt.h"
#include "reference_host/host_app/terminal/wall_clock.h"

#include <algorithm>

void PlayBlocks(RunContext& run, PFN_GetFFTSp pfnGetFFTSp, FrameSource& source, Outputs& outputs)
{
    const Options& options = run.options;
    Shown& shown = run.shown;
    Played& played = run.played;
    std::vector<int32_t> samples(options.nBlock);
    HostIntArray array(options.nBlock);
    WallSeconds();
    CatchInterrupt();
    for (uint64_t nBlock = 0;; ++nBlock) {
        if (Interrupted()) {
            played.bInterrupted = true;
            break;
        }
        const size_t nFrames = source.ReadFrames(samples.data(), run.nFramesPerBlock);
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

        const double dSeconds = run.BlockSeconds(nBlock);
        played.history.AddBlock(levels.data());
        if (outputs.csv)
            outputs.csv->Write(CsvRow(nBlock, dSeconds, levels.data(), options.nBands));
        if (shown.bLive) {
            if (!options.bFast)
                WaitUntil(dSeconds);
            shown.liveBars.Show(levels.data(), dSeconds, nBlock, DebugStringsShown());
        }
        if (shown.bLines)
            run.console.Out(BlockLine(nBlock, dSeconds, levels.data(), run.info) + "\n");
        if (shown.progress)
            shown.progress->Update(run.PlayedSeconds());
        if (nFrames < run.nFramesPerBlock)
            break;
    }
}
