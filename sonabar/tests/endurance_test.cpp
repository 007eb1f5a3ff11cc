// Calls of Sonabar.dll with the real Tonewerk.dll, as a host makes them
// while it plays: every call gives the same levels, and after warm-up the
// process's memory stays where it was. Ten thousand calls in the tests,
// where a block kept by each call, of a single byte too, shows in the heap;
// a million in the soak run (make soak).
//
//   sonabar_endurance_test SONABAR_DLL TONEWERK_DLL CALLS
#include "testing/host_doubles/c_int_array.h"
#include "testing/sonabar_loading/sonabar_loading.h"
#include "sonabar/tests/process_memory.h"
#include "testing/win32_test_main/test_arguments.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <vector>

namespace {

// The reference host's block, 2048 stereo frames over 32 bars: what a
// display is fed, and a million calls of it take about half a minute
// under Wine.
const int32_t kSamples = 4096;
const int32_t kBands = 32;
const int kWarmUpCalls = 1000;
// Memory kept outside the process heap: a page or two of the heap's own
// bookkeeping is not a leak.
const size_t kMemorySlack = 64 * 1024;

// A chord on the bins of bands 3, 7 and 12, different in each channel so
// the fold matters.
std::vector<int32_t> ChordBlock()
{
    const double dPi = 3.14159265358979323846;
    const int32_t nPoints = kSamples / 2;
    const int32_t nBinsPerBand = kSamples / 4 / kBands;
    std::vector<int32_t> samples(kSamples);
    for (int32_t i = 0; i < nPoints; ++i) {
        const double t = 2 * dPi * i / nPoints;
        const double dCommon = 3e8 * sin(3 * nBinsPerBand * t) + 1e8 * sin(7 * nBinsPerBand * t);
        const double dDifference = 5e7 * sin(12 * nBinsPerBand * t + 1);
        samples[2 * i] = static_cast<int32_t>(lround(dCommon + dDifference));
        samples[2 * i + 1] = static_cast<int32_t>(lround(dCommon));
    }
    return samples;
}

class Endurance : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pfnGetFFTSp = LoadSonabarAfterTonewerk(TestArgument(0), TestArgument(1)).pfnGetFFTSp;
        ASSERT_TRUE(m_pfnGetFFTSp != nullptr);
    }

    // One call on a fresh copy of the block; false if the calls or levels
    // differ from the first call's.
    bool CallMatches()
    {
        m_values = m_block;
        CIntArray array;
        CIntArrayInit(&array, m_values.data(), kSamples, nullptr, 0);
        m_pfnGetFFTSp(nullptr, reinterpret_cast<IHostIntArray*>(&array), kSamples, kBands);
        if (m_levels.empty())
            m_levels.assign(m_values.begin(), m_values.begin() + kBands);
        return array.nCalls == kSamples + kBands &&
               memcmp(m_values.data(), m_levels.data(), sizeof(int32_t) * kBands) == 0;
    }

    PFN_GetFFTSp m_pfnGetFFTSp = nullptr;
    const std::vector<int32_t> m_block = ChordBlock();
    std::vector<int32_t> m_values;
    std::vector<int32_t> m_levels;
};

TEST(ProcessMemory, SeesMemoryKept)
{
    // The endurance test relies on this measure moving when memory is kept.
    const ProcessMemory before = MeasureProcessMemory();
    const size_t cbKept = 4 * 1024 * 1024;
    void* pKept = HeapAlloc(GetProcessHeap(), 0, cbKept);
    ASSERT_TRUE(pKept != nullptr);
    memset(pKept, 1, cbKept);
    const ProcessMemory after = MeasureProcessMemory();
    HeapFree(GetProcessHeap(), 0, pKept);
    EXPECT_GE(after.cbPrivate, before.cbPrivate + cbKept);
    EXPECT_GE(after.cbHeapInUse, before.cbHeapInUse + cbKept);
}

TEST_F(Endurance, CallsGiveTheSameLevelsAndKeepMemoryFlat)
{
    const int nCalls = atoi(TestArgument(2).c_str());
    ASSERT_GT(nCalls, 0) << "calls: " << TestArgument(2);
    for (int i = 0; i < kWarmUpCalls; ++i)
        ASSERT_TRUE(CallMatches()) << "warm-up call " << i;
    int nAboveSilence = 0;
    for (int32_t nLevel : m_levels)
        nAboveSilence += nLevel > 0;
    EXPECT_EQ(nAboveSilence, 3) << "the chord's three bands, and only they, report sound";

    const ProcessMemory before = MeasureProcessMemory();
    int nDiffering = 0;
    for (int i = 0; i < nCalls; ++i)
        nDiffering += !CallMatches();
    const ProcessMemory after = MeasureProcessMemory();

    EXPECT_EQ(nDiffering, 0);
    EXPECT_EQ(after.cbHeapInUse, before.cbHeapInUse);
    EXPECT_LE(after.cbPrivate, before.cbPrivate + kMemorySlack);
    printf("%d calls of %d samples, %d bands: private memory %zu -> %zu bytes, process heap in use %zu -> %zu bytes\n",
           nCalls, kSamples, kBands, before.cbPrivate, after.cbPrivate, before.cbHeapInUse, after.cbHeapInUse);
}

}
