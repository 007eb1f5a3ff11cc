#include "reference_host/host_app/program/run_outputs.h"

#include "reference_host/host_app/outputs/csv_format.h"
#include "reference_host/host_app/outputs/file_facts.h"
#include "reference_host/host_app/outputs/output_check.h"
#include "reference_host/host_app/picture/picture.h"
#include "reference_host/host_app/program/complaint.h"
#include "reference_host/host_app/program/run_messages.h"
#include "reference_host/host_app/text/count_text.h"

namespace {

// The output named path, if one is; false after saying why it cannot be written.
bool OpenOutput(const Console& console, const std::string& path, std::unique_ptr<OutputFile>& output)
{
    if (path.empty())
        return true;
    output.reset(new OutputFile);
    if (output->Open(path))
        return true;
    Complain(console, CannotWriteText(OutputName(path), output->Error()));
    return false;
}

bool WritePicture(const Options& options, const Console& console, const RunInfo& info, const Played& played,
                  OutputFile& png, bool bQuiet)
{
    const double dSecondsPerBlock = static_cast<double>(options.nBlock / 2) / info.nSampleRate;
    const double dPlayedSeconds = played.nFrames / static_cast<double>(info.nSampleRate);
    const PictureInfo pictureInfo = {"SONABAR - " + info.source + " - " + std::to_string(info.nSampleRate) + " HZ - " +
                                         CountText(options.nBands, "BAND", "BANDS") + " - " +
                                         std::to_string(options.nBlock) + " SAMPLES PER CALL",
                                     info.nSampleRate,
                                     options.nBlock,
                                     options.range,
                                     dSecondsPerBlock,
                                     dPlayedSeconds};
    std::vector<uint8_t> bytes;
    if (!EncodePng(RenderPicture(played.history, played.lastLevels.data(), played.peakLevels.data(), pictureInfo),
                   bytes)) {
        Complain(console, options.pngFile + ": cannot encode the picture");
        return false;
    }
    if (!png.Write(std::string(bytes.begin(), bytes.end())) || !png.Commit()) {
        Complain(console, CannotWriteText(options.pngFile, png.Error()));
        return false;
    }
    if (!bQuiet)
        console.Out("picture: " + options.pngFile + "\n");
    return true;
}

}

bool OutputsAllowed(const Options& options, const Console& console, const Sound& sound)
{
    std::vector<OutputTarget> targets;
    if (!options.pngFile.empty())
        targets.push_back({"--png", OutputKind::kPicture, options.pngFile, ExamineFile(options.pngFile)});
    if (!options.csvFile.empty() && options.csvFile != "-")
        targets.push_back({"--csv", OutputKind::kLevels, options.csvFile, ExamineFile(options.csvFile)});
    const bool bSoundIsFile = sound.facts.bExists && !sound.facts.bIsDevice;
    const std::string refusal = CheckOutputs(targets, bSoundIsFile ? &sound.facts : nullptr, options.bForce);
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

bool WriteOutputs(const Options& options, const Console& console, const RunInfo& info, const Played& played,
                  Outputs& outputs, bool bQuiet)
{
    bool bWritten = true;
    if (outputs.csv) {
        if (!outputs.csv->Commit()) {
            Complain(console, CannotWriteText(OutputName(options.csvFile), outputs.csv->Error()));
            bWritten = false;
        } else if (!bQuiet) {
            console.Out("levels: " + options.csvFile + "\n");
        }
    }
    if (outputs.png && !WritePicture(options, console, info, played, *outputs.png, bQuiet))
        bWritten = false;
    return bWritten;
}
