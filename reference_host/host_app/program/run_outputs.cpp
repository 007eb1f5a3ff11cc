#include "reference_host/host_app/program/run_outputs.h"

#include "reference_host/host_app/outputs/csv_format.h"
#include "reference_host/host_app/outputs/file_facts.h"
#include "reference_host/host_app/outputs/output_check.h"
#include "reference_host/host_app/picture/picture.h"
#include "reference_host/host_app/program/complaint.h"
#include "reference_host/host_app/program/run_messages.h"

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

bool WritePicture(const RunContext& run, OutputFile& png)
{
    const Options& options = run.options;
    const Played& played = run.played;
    const PictureInfo pictureInfo = {run.pictureTitle, run.info.nSampleRate, options.nBlock,
                                     options.range,    run.dSecondsPerBlock, run.PlayedSeconds()};
    std::vector<uint8_t> bytes;
    if (!EncodePng(RenderPicture(played.history, played.lastLevels.data(), played.peakLevels.data(), pictureInfo),
                   bytes)) {
        Complain(run.console, options.pngFile + ": cannot encode the picture");
        return false;
    }
    if (!png.Write(std::string(bytes.begin(), bytes.end())) || !png.Commit()) {
        Complain(run.console, CannotWriteText(options.pngFile, png.Error()));
        return false;
    }
    if (!run.shown.bQuiet)
        run.console.Out("picture: " + options.pngFile + "\n");
    return true;
}

}

bool OutputsAllowed(const RunContext& run, const Sound& sound)
{
    const Options& options = run.options;
    std::vector<OutputTarget> targets;
    if (!options.pngFile.empty())
        targets.push_back({"--png", OutputKind::kPicture, options.pngFile, ExamineFile(options.pngFile)});
    if (!options.csvFile.empty() && options.csvFile != "-")
        targets.push_back({"--csv", OutputKind::kLevels, options.csvFile, ExamineFile(options.csvFile)});
    const bool bSoundIsFile = sound.facts.bExists && !sound.facts.bIsDevice;
    const std::string refusal = CheckOutputs(targets, bSoundIsFile ? &sound.facts : nullptr, options.bForce);
    if (!refusal.empty())
        Complain(run.console, refusal);
    return refusal.empty();
}

bool OpenOutputs(const RunContext& run, Outputs& outputs)
{
    const Options& options = run.options;
    if (!OpenOutput(run.console, options.csvFile, outputs.csv) ||
        !OpenOutput(run.console, options.pngFile, outputs.png))
        return false;
    if (outputs.csv)
        outputs.csv->Write(CsvHeader(run.info.nSampleRate, options.nBlock, options.nBands));
    return true;
}

bool WriteOutputs(const RunContext& run, Outputs& outputs)
{
    bool bWritten = true;
    if (outputs.csv) {
        if (!outputs.csv->Commit()) {
            Complain(run.console, CannotWriteText(OutputName(run.options.csvFile), outputs.csv->Error()));
            bWritten = false;
        } else if (!run.shown.bQuiet) {
            run.console.Out("levels: " + run.options.csvFile + "\n");
        }
    }
    if (outputs.png && !WritePicture(run, *outputs.png))
        bWritten = false;
    return bWritten;
}
