// A run as each of its steps takes it, built once the sound is open: what
// the user asked for, what is played, the console and what it shows, and
// what follows from them, worked out here alone.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_RUN_CONTEXT_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_RUN_CONTEXT_H

#include "reference_host/host_app/picture/spectrogram_history.h"
#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/terminal/console.h"
#include "reference_host/host_app/terminal/display_text.h"
#include "reference_host/host_app/terminal/live_bars.h"
#include "reference_host/host_app/terminal/progress.h"

#include <memory>
#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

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
// highest of each band and every block's in the spectrogram's history.
struct Played {
    explicit Played(int32_t nBands);

    uint64_t nFrames = 0;
    bool bInterrupted = false;
    std::vector<int32_t> lastLevels;
    std::vector<int32_t> peakLevels;
    SpectrogramHistory history;
};

// "SONABAR - song.wav - 44100 HZ - 32 BANDS - 4096 SAMPLES PER CALL"
std::string PictureTitle(const RunInfo& info);

struct RunContext {
    RunContext(const Options& options, const Console& console, const RunInfo& info);
    // Shown's displays keep a reference to info.
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // How long nFrames of the sound last.
    double Seconds(uint64_t nFrames) const { return nFrames / static_cast<double>(info.nSampleRate); }
    // Where block nBlock begins in the sound: its time in the CSV, in the
    // lines and in the live display.
    double BlockSeconds(uint64_t nBlock) const { return nBlock * dSecondsPerBlock; }
    // Where the sound played so far ends, without the padding of a short
    // last block.
    double PlayedSeconds() const { return Seconds(played.nFrames); }

    const Options& options;
    const Console& console;
    const RunInfo info;
    // A call's interleaved samples hold two channels of each frame.
    const size_t nFramesPerBlock;
    const double dSecondsPerBlock;
    const std::string pictureTitle;
    Shown shown;
    Played played;
};

#endif
