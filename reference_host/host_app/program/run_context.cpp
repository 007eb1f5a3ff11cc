#include "reference_host/host_app/program/run_context.h"

#include "reference_host/host_app/picture/picture_layout.h"
#include "reference_host/host_app/text/count_text.h"

std::string PictureTitle(const RunInfo& info)
{
    return "SONABAR - " + info.source + " - " + std::to_string(info.nSampleRate) + " HZ - " +
           CountText(info.nBands, "BAND", "BANDS") + " - " + std::to_string(info.nBlock) + " SAMPLES PER CALL";
}

Shown::Shown(const Options& options, const Console& console, const RunInfo& info)
    : bQuiet(options.bQuiet || options.csvFile == "-"), bLive(!bQuiet && console.OutputIsTerminal()),
      bLines(!bQuiet && !bLive), liveBars(console, info)
{
    // Progress goes to standard error, which the CSV on standard output leaves free.
    if (!bLive && !options.bQuiet && (info.dTotalSeconds > kProgressFromSeconds || !LengthKnown(info.dTotalSeconds)))
        progress.reset(new Progress(console, info.dTotalSeconds));
}

Played::Played(int32_t nBands)
    : lastLevels(nBands, 0), peakLevels(nBands, INT32_MIN),
      history(nBands, kSpectrogramRect.nHeight, static_cast<size_t>(kSpectrogramRect.nWidth))
{
}

RunContext::RunContext(const Options& options, const Console& console, const RunInfo& info)
    : options(options), console(console), info(info), nFramesPerBlock(static_cast<size_t>(info.nBlock) / 2),
      dSecondsPerBlock(Seconds(nFramesPerBlock)), pictureTitle(PictureTitle(info)), shown(options, console, this->info),
      played(info.nBands)
{
}
