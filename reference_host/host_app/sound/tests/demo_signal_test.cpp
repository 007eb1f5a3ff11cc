#include "reference_host/host_app/sound/demo_signal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdlib.h>
#include <vector>

namespace {

TEST(DemoSignalTest, FiveSecondsThenTheEnd)
{
    DemoSignal signal;
    std::vector<int32_t> stereo(2 * 4096);
    uint64_t nFrames = 0;
    while (const size_t n = signal.ReadFrames(stereo.data(), 4096))
        nFrames += n;
    EXPECT_EQ(nFrames, kDemoFrames);
    EXPECT_EQ(signal.ReadFrames(stereo.data(), 4096), 0u);
}

TEST(DemoSignalTest, ChannelsDifferAndNeverClip)
{
    int64_t nPeak = 0;
    uint64_t nDifferent = 0;
    for (uint64_t i = 0; i < kDemoFrames; ++i) {
        int32_t nLeft, nRight;
        DemoFrame(i, nLeft, nRight);
        nPeak = std::max({nPeak, static_cast<int64_t>(llabs(nLeft)), static_cast<int64_t>(llabs(nRight))});
        nDifferent += nLeft != nRight;
    }
    // Headroom: a wrapped sum would show as a peak near full scale.
    EXPECT_LT(nPeak, static_cast<int64_t>(0.8 * 2147483648.0));
    EXPECT_GT(nPeak, static_cast<int64_t>(0.5 * 2147483648.0));
    EXPECT_GT(nDifferent, kDemoFrames * 9 / 10);
}

}
