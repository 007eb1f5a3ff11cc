/*
 * Supplies the benchmarks with repeatable input, a check on results and the printed table. A
 * BlockArray serves reads from samples fixed at construction and collects writes in a separate
 * list of levels. SameLevels runs two routines on equal blocks and compares those lists, before
 * any timing.
 */
#include "bench/bench_block.h"

#include <stdio.h>
#include <stdlib.h>

#include <random>

BlockArray::BlockArray(int32_t nSamples, int32_t nBands) : m_levels(nBands, 0)
{
    // Audio-sized samples, the same on every run and build, so the levels
    // spread over the whole scale.
    std::mt19937 random(static_cast<uint32_t>(nSamples) * 31u + static_cast<uint32_t>(nBands));
    std::uniform_int_distribution<int32_t> sample(-(1 << 28), 1 << 28);
    // The shift cycles through 0 to 23, so the largest magnitude falls from 2^28 at i = 0 to 32 at
    // i = 23, then starts again at i = 24.
    for (int32_t i = 0; i < nSamples; ++i)
        m_samples.push_back(sample(random) >> (i % 24));
}

// Never called by the library; a call would be a fault worth stopping for.
void BlockArray::Unused1()
{
    abort();
}
void BlockArray::Unused2()
{
    abort();
}
void BlockArray::Unused3()
{
    abort();
}
void BlockArray::Unused4()
{
    abort();
}

int32_t* BlockArray::GetElementPtr(int32_t nIndex)
{
    return &m_samples[nIndex];
}

void BlockArray::SetElement(int32_t nIndex, const int32_t* pValue)
{
    // Copied at once, so the caller may free or reuse its buffer afterwards; nIndex is unchecked
    // and must be below nBands.
    m_levels[nIndex] = *pValue;
}

bool SameLevels(PFN_GetFFTSp pfnGetFFTSp, BlockRoutine pfnStraightforward, const BenchBlock& block)
{
    // Equal counts give equal seeds, so both arrays hold identical samples, while each routine
    // writes to its own levels.
    BlockArray exported(block.nSamples, block.nBands);
    BlockArray straightforward(block.nSamples, block.nBands);
    pfnGetFFTSp(nullptr, &exported, block.nSamples, block.nBands);
    pfnStraightforward(&straightforward, block.nSamples, block.nBands);
    for (int32_t j = 0; j < block.nBands; ++j)
        if (exported.Levels()[j] != straightforward.Levels()[j]) {
            fprintf(stderr, "MISMATCH: %d samples, %d bands: band %d is %d from GetFFTSp, %d straightforward\n",
                    block.nSamples, block.nBands, j, exported.Levels()[j], straightforward.Levels()[j]);
            return false;
        }
    return true;
}

void PrintTableHeading()
{
    printf("%7s %6s %9s %9s %16s %13s %23s\n", "samples", "bands", "export", "floor", "straightforward", "export/floor",
           "export/straightforward");
}

void PrintTableRow(const BenchBlock& block, double dExport, double dFloor, double dStraightforward, double dToFloor,
                   double dToStraightforward)
{
    printf("%7d %6d %9.0f %9.0f %16.0f %13.3f %23.3f\n", block.nSamples, block.nBands, dExport, dFloor,
           dStraightforward, dToFloor, dToStraightforward);
}
