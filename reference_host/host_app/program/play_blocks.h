// The loop of a run: a block of the sound at a time through GetFFTSp, its
// levels to every output and display.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_PLAY_BLOCKS_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_PLAY_BLOCKS_H

#include "reference_host/host_app/outputs/output_file.h"
#include "reference_host/host_app/picture/spectrogram_history.h"
#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/sound/frame_source.h"
#include "reference_host/host_app/terminal/console.h"
#include "reference_host/host_app/run_info/run_info.h"
#include "reference_host/host_app/terminal/live_bars.h"
#include "reference_host/host_app/terminal/progress.h"
#include "sonabar/include/get_fft_sp.h"

#include <memory>
#include <stdint.h>
#include <vector>

// The files a run writes; either may be absent.
struct Outputs {
    std::unique_ptr<OutputFile> csv;
    std::unique_ptr<OutputFile> png;
};

// What a run shows as it plays, chosen from the options and where
// standard output goes.
struct Shown {
    // Standard output is the CSV's when it is named "-".
    Shown(const Options& options, const Console& console, const RunInfo& info);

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
                FrameSource& source, Outputs& outputs, Shown& shown, Played& played);

#endif
