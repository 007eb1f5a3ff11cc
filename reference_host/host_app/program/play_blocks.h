// The loop of a run: a block of the sound at a time through GetFFTSp, its
// levels to every output and display.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_PLAY_BLOCKS_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_PLAY_BLOCKS_H

#include "reference_host/host_app/outputs/output_file.h"
#include "reference_host/host_app/program/run_context.h"
#include "reference_host/host_app/sound/frame_source.h"
#include "sonabar/include/get_fft_sp.h"

#include <memory>

// The files a run writes; either may be absent.
struct Outputs {
    std::unique_ptr<OutputFile> csv;
    std::unique_ptr<OutputFile> png;
};

// Reads the sound block by block, hands each block to GetFFTSp and takes
// its levels to every output and to run.played, until the sound ends or
// Ctrl-C.
void PlayBlocks(RunContext& run, PFN_GetFFTSp pfnGetFFTSp, FrameSource& source, Outputs& outputs);

#endif
