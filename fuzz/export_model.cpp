#include "export_model.h"

#include <algorithm>
#include <cmath>
#include <string>

int32_t PlainLevel(float fX, float fY)
{
    const double x = fX;
    const double y = fY;
    const double magnitude = std::sqrt(x * x + y * y);
    if (std::isnan(magnitude) || std::isinf(magnitude) || magnitude == 0.0)
        return 0;
    return static_cast<int32_t>(std::trunc((std::log(magnitude) * 20 - 300) * 1.75));
}

int32_t PlainBandBin(int32_t nBand, int32_t nSamples, int32_t nBands)
{
    const double binsPerBand = (nSamples * 0.25) / nBands;
    const int32_t nBin = static_cast<int32_t>(std::trunc(nBand * binsPerBand));
    return std::min(std::max(nBin, 1), nSamples / 4 - 1);
}

ExportExpectation ModelExport(const ExportCase& c, bool bHostHasTransform)
{
    ExportExpectation e;
    std::vector<int32_t> levels(std::max(c.nBands, 0), 0);
    e.log.entries.reserve(std::max(c.nSamples, 0) + levels.size() + 4);
    const auto writeLevels = [&] {
        for (int32_t j = 0; j < c.nBands; ++j)
            e.log.AddSetElement(j, levels[j]);
    };
    const auto allocate = [&](size_t cbBlock, int nOrdinal) {
        const bool bFails = c.nFailingAllocation == nOrdinal;
        e.log.AddText("HeapAlloc " + std::to_string(cbBlock) + (bFails ? " failed" : ""));
        if (!bFails)
            e.blocks.push_back(cbBlock);
        return !bFails;
    };

    if (!bHostHasTransform || c.nSamples < 8) {
        writeLevels();
        return e;
    }
    const int32_t nPoints = c.nSamples / 2;
    const int32_t nBins = c.nSamples / 4;
    if (!allocate(nPoints * sizeof(float), 1)) {
        writeLevels();
        return e;
    }
    e.fold.reserve(nPoints);
    for (int32_t i = 0; i < 2 * nPoints; ++i) {
        e.log.AddGetElementPtr(i);
        if (i % 2 == 1) {
            const double left = c.IsNull(i - 1) ? 0 : c.elements[i - 1];
            const double right = c.IsNull(i) ? 0 : c.elements[i];
            e.fold.push_back(static_cast<float>((left + right) / 2));
        }
    }
    e.log.AddText("PreTransform " + std::to_string(nPoints));
    e.log.AddText("Transform " + std::to_string(nPoints) + " 1");
    if (allocate(nBins * sizeof(int32_t), 2)) {
        const std::vector<float>& spectrum = c.output == ExportCase::kLeavesBuffer ? e.fold : c.spectrum;
        for (int32_t j = 0; j < c.nBands; ++j) {
            const int32_t nBin = PlainBandBin(j, c.nSamples, c.nBands);
            levels[j] = PlainLevel(spectrum[nBin], spectrum[nBin + nBins]);
        }
    }
    writeLevels();
    return e;
}
