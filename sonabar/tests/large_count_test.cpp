// Counts whose buffer a 32-bit process cannot obtain: Sonabar.dll with the
// real Tonewerk.dll writes silence to every band, reads nothing, and works
// as before on the next block.
//
//   sonabar_large_count_test SONABAR_DLL TONEWERK_DLL
#include "testing/sonabar_loading/sonabar_loading.h"
#include "testing/host_doubles/recording_int_array.h"
#include "testing/win32_test_main/test_arguments.h"
#include "sonabar/tests/tone_block.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

namespace {

struct LargeCount {
    int32_t nSamples;
    int32_t nBands;
};

// 4 * (nSamples / 2) bytes of floats: from 3 GiB to just under 4 GiB, more
// than the 2 GiB of address space the process has.
const LargeCount kCounts[] = {
    {0x7FFFFFFC, 16}, {0x7FFFFFFF, 3}, {0x7FFFFFFD, 0}, {0x60000000, 512}, {INT32_MAX - 64, -1},
};

TEST(SonabarLargeCounts, GiveSilenceWithoutReadingAndTheNextBlockIsNormal)
{
    const PFN_GetFFTSp pfnGetFFTSp = LoadSonabarAfterTonewerk(TestArgument(0), TestArgument(1)).pfnGetFFTSp;
    ASSERT_TRUE(pfnGetFFTSp != nullptr);

    for (const LargeCount& c : kCounts) {
        std::vector<std::string> log;
        // As many elements as bands: the host has no more to give.
        RecordingIntArray array(std::vector<int32_t>(std::max(c.nBands, 0), 7), log);
        pfnGetFFTSp(nullptr, &array, c.nSamples, c.nBands);
        std::vector<std::string> expected;
        for (int32_t j = 0; j < c.nBands; ++j)
            expected.push_back("SetElement " + std::to_string(j) + " = 0");
        EXPECT_EQ(log, expected) << "nSamples " << c.nSamples << ", nBands " << c.nBands;

        std::vector<std::string> nextLog;
        RecordingIntArray next(ToneBlock(), nextLog);
        pfnGetFFTSp(nullptr, &next, kToneSamples, kToneBands);
        ASSERT_EQ(nextLog.size(), static_cast<size_t>(kToneSamples + kToneBands));
        EXPECT_EQ(nextLog[kToneSamples - 1], "GetElementPtr " + std::to_string(kToneSamples - 1));
        EXPECT_GT(next.Values()[kToneBand], 0) << "after nSamples " << c.nSamples;
    }
}

}
