// The blocks both benchmark programs time, the host array they run on,
// the check that comes before any timing, and the summary line.
#ifndef BENCH_BENCH_BLOCK_H
#define BENCH_BENCH_BLOCK_H

#include "sonabar/include/get_fft_sp.h"

#include <vector>

struct BenchBlock {
    int32_t nSamples;
    int32_t nBands;
};

// The first, the smallest that has four bins, is there for what a call costs
// whatever its block, such as the work of its first and last instructions;
// the others are blocks of displays, with a band for every bin at the end.
const BenchBlock kBenchBlocks[] = {{16, 4}, {1024, 16}, {4096, 32}, {4096, 1024}, {16384, 64}, {16384, 4096}};

// One way of turning a block into band levels: the export, the floor or
// the straightforward implementation, each with the no-op transform.
typedef void (*BlockRoutine)(IHostIntArray* pArray, int32_t nSamples, int32_t nBands);

// The host's array: reads come from fixed samples and writes go to a list
// of their own, so every call of a benchmark sees the same block. Not the
// shared double of testing/host_doubles, whose log, hooks and null indices
// would be the cost timed.
class BlockArray : public IHostIntArray {
public:
    BlockArray(int32_t nSamples, int32_t nBands);
    const std::vector<int32_t>& Levels() const { return m_levels; }

    void Unused1() override;
    void Unused2() override;
    void Unused3() override;
    void Unused4() override;
    int32_t* GetElementPtr(int32_t nIndex) override;
    void SetElement(int32_t nIndex, const int32_t* pValue) override;

private:
    std::vector<int32_t> m_samples;
    std::vector<int32_t> m_levels;
};

// Whether pfnGetFFTSp writes the band levels of pfnStraightforward, whose
// levels and band bins are the plain model's, for the block; prints the
// first difference when it does not.
bool SameLevels(PFN_GetFFTSp pfnGetFFTSp, BlockRoutine pfnStraightforward, const BenchBlock& block);

// The table both programs print: a heading, then per block the median
// times in ns and the ratios export/floor and export/straightforward.
void PrintTableHeading();
void PrintTableRow(const BenchBlock& block, double dExport, double dFloor, double dStraightforward, double dToFloor,
                   double dToStraightforward);

#endif
