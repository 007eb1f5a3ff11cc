// What a run plays: the built-in signal, or a WAV file or standard input
// streamed block by block, opened and described for the displays.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_SOUND_INPUT_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_SOUND_INPUT_H

#include "reference_host/host_app/outputs/output_check.h"
#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/sound/demo_signal.h"
#include "reference_host/host_app/sound/wav_reader.h"
#include "reference_host/host_app/terminal/console.h"
#include "reference_host/host_app/terminal/display_text.h"

#include <memory>
#include <stdio.h>
#include <string>

struct FileCloser {
    void operator()(FILE* pFile) const { fclose(pFile); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

struct Sound {
    DemoSignal demo;
    // No file exists for the built-in signal and a pipe.
    FileFacts facts;
    FilePtr file;
    uint64_t cbInput = kUnknownSize;
    std::unique_ptr<FileSource> fileSource;
    std::unique_ptr<WavReader> reader;
    FrameSource* pSource = &demo;
};

// Opens soundFile, "-" for standard input, if it is not empty; false after
// saying why it cannot be played, and for a sound of another format how to
// play it through program.
bool OpenSound(const std::string& soundFile, const std::string& program, const Console& console, Sound& sound);

// What a run of options plays from the opened sound, for the displays.
RunInfo DescribeRun(const Options& options, const Sound& sound);

#endif
