#include "export_check.h"

#include <algorithm>

namespace {

bool IsFree(const std::string& entry)
{
    return entry.rfind("HeapFree", 0) == 0;
}

}

std::vector<std::string> CheckExportCall(const ExportExpectation& expected, const std::vector<std::string>& log,
                                         const RecordingFFT& fft, int nLiveAllocations)
{
    std::vector<std::string> faults;
    std::vector<std::string> frees;
    size_t nEntries = 0; // frees aside
    for (const std::string& entry : log) {
        if (IsFree(entry)) {
            frees.push_back(entry);
            continue;
        }
        if (faults.empty() && nEntries < expected.log.size() && entry != expected.log[nEntries])
            faults.push_back("entry " + std::to_string(nEntries) + ": expected '" + expected.log[nEntries] +
                             "', got '" + entry + "'");
        ++nEntries;
    }
    if (nEntries != expected.log.size())
        faults.push_back(std::to_string(nEntries) + " entries, expected " + std::to_string(expected.log.size()));

    std::vector<std::string> expectedFrees;
    for (size_t cbBlock : expected.blocks)
        expectedFrees.push_back("HeapFree " + std::to_string(cbBlock));
    std::sort(frees.begin(), frees.end());
    std::sort(expectedFrees.begin(), expectedFrees.end());
    if (frees != expectedFrees)
        faults.push_back(std::to_string(frees.size()) + " frees, expected one per block obtained (" +
                         std::to_string(expectedFrees.size()) + ")");
    if (nLiveAllocations != 0)
        faults.push_back(std::to_string(nLiveAllocations) + " blocks still live");

    if (!expected.fold.empty()) {
        if (fft.input != expected.fold)
            faults.push_back("the transform's input is not the mono fold of the samples");
        if (!fft.bSameBuffer)
            faults.push_back("Transform got another buffer than PreTransform");
    }
    return faults;
}
