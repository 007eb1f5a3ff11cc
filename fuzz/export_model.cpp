/*
 * Builds the expected log, block sizes and mono fold in the order the call must produce them.
 * Every way out ends in one write per band: zeros when there is no transform, too few samples or a
 * failed allocation, levels otherwise.
 */
#include "fuzz/export_model.h"

#include "testing/plain_model/plain_model.h"

#include <algorithm>
#include <cmath>
#include <string>

void ModelExport(const ExportCase& c, bool bHostHasTransform, ExportExpectation& e)
{
    e.log.Clear();
    // The 4 are two allocations and two transform texts.
    e.log.entries.reserve(std::max(c.nSamples, 0) + std::max(c.nBands, 0) + 4);
    e.blocks.clear();
    e.fold.clear();
    // Levels of the bins the bands report, or 0 in every band.
    const auto writeLevels = [&](const std::vector<float>* pSpectrum) {
        for (int32_t j = 0; j < c.nBands; ++j) {
            int32_t nLevel = 0;
            if (pSpectrum) {
                const int32_t nBin = PlainBandBin(j, c.nSamples, c.nBands);
                nLevel = PlainBinLevel((*pSpectrum)[nBin], (*pSpectrum)[nBin + c.nSamples / 4]);
            }
            e.log.AddSetElement(j, nLevel);
        }
    };
    const auto allocate = [&](size_t cbBlock, int nOrdinal) {
        const bool bFails = c.nFailingAllocation == nOrdinal;
        e.log.AddText("HeapAlloc " + std::to_string(cbBlock) + (bFails ? " failed" : ""));
        if (!bFails)
            e.blocks.push_back(cbBlock);
        return !bFails;
    };

    if (!bHostHasTransform || c.nSamples < 8) {
        writeLevels(nullptr);
        return;
    }
    const int32_t nPoints = c.nSamples / 2;
    const int32_t nBins = c.nSamples / 4;
    if (!allocate(nPoints * sizeof(float), 1)) {
        writeLevels(nullptr);
        return;
    }
    e.fold.reserve(nPoints);
    // An odd last sample is never read: 15 samples give 7 points and reads 0 to 13.
    for (int32_t i = 0; i < 2 * nPoints; ++i) {
        e.log.AddGetElementPtr(i);
        if (i % 2 == 1) {
            // Doubles hold the sum of two INT_MAX samples, which int32_t could not.
            const double left = c.IsNull(i - 1) ? 0 : c.elements[i - 1];
            const double right = c.IsNull(i) ? 0 : c.elements[i];
            e.fold.push_back(static_cast<float>((left + right) / 2));
        }
    }
    e.log.AddText("PreTransform " + std::to_string(nPoints));
    e.log.AddText("Transform " + std::to_string(nPoints) + " 1");
    // This allocation comes after the transform, so its failure still leaves the reads and both
    // transform calls expected.
    if (!allocate(nBins * sizeof(int32_t), 2)) {
        writeLevels(nullptr);
        return;
    }
    writeLevels(c.output == ExportCase::kLeavesBuffer ? &e.fold : &c.spectrum);
}
