/*
 * Goes through the recorded log once, setting the frees aside and comparing everything else by
 * position with the model's entries. The frees are then matched as a set of sizes, and the count
 * of live blocks and the transform's input are checked last. Each check adds its own line, so one
 * call can yield several.
 */
#include "fuzz/export_check.h"

#include <algorithm>

std::vector<std::string> CheckExportCall(const ExportExpectation& expected, const ExportLog& log,
                                         const RecordingFFT& fft, int nLiveAllocations)
{
    const std::vector<ExportEntry>& wanted = expected.log.entries;
    std::vector<std::string> faults;
    std::vector<std::string> frees;
    size_t nEntries = 0; // frees aside
    for (const ExportEntry& entry : log.entries) {
        if (log.IsFree(entry)) {
            frees.push_back(log.Describe(entry));
            continue;
        }
        // Only the first mismatch is described, since one missing or extra entry shifts all that
        // follow.
        if (faults.empty() && nEntries < wanted.size() && !log.Same(entry, expected.log, wanted[nEntries]))
            faults.push_back("entry " + std::to_string(nEntries) + ": expected '" +
                             expected.log.Describe(wanted[nEntries]) + "', got '" + log.Describe(entry) + "'");
        ++nEntries;
    }
    if (nEntries != wanted.size())
        faults.push_back(std::to_string(nEntries) + " entries, expected " + std::to_string(wanted.size()));

    std::vector<std::string> expectedFrees;
    for (size_t cbBlock : expected.blocks)
        expectedFrees.push_back("HeapFree " + std::to_string(cbBlock));
    // Sorting drops the order but keeps duplicates, so a size freed twice still differs.
    std::sort(frees.begin(), frees.end());
    std::sort(expectedFrees.begin(), expectedFrees.end());
    if (frees != expectedFrees)
        faults.push_back(std::to_string(frees.size()) + " frees, expected one per block obtained (" +
                         std::to_string(expectedFrees.size()) + ")");
    if (nLiveAllocations != 0)
        faults.push_back(std::to_string(nLiveAllocations) + " blocks still live");

    // An empty fold means no transform call is expected; a stray one shows up in the log
    // comparison.
    if (!expected.fold.empty()) {
        if (fft.input != expected.fold)
            faults.push_back("the transform's input is not the mono fold of the samples");
        if (!fft.bSameBuffer)
            faults.push_back("Transform got another buffer than PreTransform");
    }
    return faults;
}
