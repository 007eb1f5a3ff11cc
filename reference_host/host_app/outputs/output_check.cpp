#include "reference_host/host_app/outputs/output_check.h"

#include "reference_host/host_app/outputs/csv_format.h"

namespace {

// The literal ends in a NUL that is not part of the signature, hence the sizeof less one in
// LooksLikePng.
const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

bool IsOfItsKind(const OutputTarget& output)
{
    // An empty file holds nothing to lose.
    if (output.facts.cbSize == 0)
        return true;
    return output.kind == OutputKind::kPicture ? LooksLikePng(output.facts.head) : LooksLikeHostCsv(output.facts.head);
}

}

bool LooksLikePng(const std::string& head)
{
    // A head shorter than the signature compares unequal, so a cut-off file is no PNG.
    return head.compare(0, sizeof kPngSignature - 1, kPngSignature) == 0;
}

bool LooksLikeHostCsv(const std::string& head)
{
    // Files of earlier versions began with the column names.
    return head.rfind(kCsvFirstLineStart, 0) == 0 || head.rfind("block,time_s,band0", 0) == 0;
}

SameFile CompareFiles(const FileFacts& a, const FileFacts& b)
{
    if (!a.identity.empty() && !b.identity.empty())
        return a.identity == b.identity ? SameFile::kYes : SameFile::kNo;
    if (!a.number.empty() && !b.number.empty() && a.number != b.number)
        return SameFile::kNo;
    return SameFile::kMaybe;
}

std::string CheckOutputs(const std::vector<OutputTarget>& outputs, const FileFacts* pSound, bool bForce)
{
    for (size_t i = 0; i < outputs.size(); ++i) {
        const OutputTarget& output = outputs[i];
        if (output.facts.bIsDevice)
            continue;
        const std::string named = output.option + " " + output.path + ": ";
        if (output.facts.bIsDirectory)
            return named + "is a directory";
        // A new file cannot be the sound file.
        const SameFile sound = pSound && output.facts.bExists ? CompareFiles(output.facts, *pSound) : SameFile::kNo;
        // One line, even with a long path.
        if (sound == SameFile::kYes)
            return named + "that is the sound file";
        if (sound == SameFile::kMaybe)
            return named + "may be the sound file";
        for (size_t j = 0; j < i; ++j)
            if (!output.facts.identity.empty() && outputs[j].facts.identity == output.facts.identity)
                return named + "the same file as " + outputs[j].option + " " + outputs[j].path;
        if (output.facts.bExists && !bForce && !IsOfItsKind(output))
            return named + "exists and is not " +
                   (output.kind == OutputKind::kPicture ? "a PNG picture" : "a CSV file of HostApp's") +
                   "; --force writes over it";
    }
    return "";
}
