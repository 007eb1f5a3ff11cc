#include "reference_host/host_app/sound/demo_signal.h"
#include "testing/plain_dft/plain_dft.h"
#include "testing/plain_model/plain_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <math.h>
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

// The magnitude of each bin of one channel of the 2048 frames from
// nFirst, a block of the default 4096 samples.
std::vector<double> BinMagnitudes(uint64_t nFirst, int nChannel)
{
    std::vector<float> values(2048);
    for (size_t i = 0; i < values.size(); ++i) {
        int32_t stereo[2];
        DemoFrame(nFirst + i, stereo[0], stereo[1]);
        values[i] = static_cast<float>(stereo[nChannel]);
    }
    std::vector<double> magnitudes;
    for (const DftBin& bin : DirectDFT(values))
        magnitudes.push_back(hypot(bin.dReal, bin.dImag));
    return magnitudes;
}

// The chord stands on the bins that bands 4, 5 and 6 report at the default
// block and band count; over the five seconds the left channel's tone
// sweeps from 200 Hz up to 20 kHz and the right's down.
TEST(DemoSignalTest, AChordOnBandsFourToSixUnderTwoSweeps)
{
    const double kBinHz = kDemoSampleRate / 2048.0;
    const double kChordMagnitude = 0.12 * 2147483648.0 * 2048 / 2;
    for (double dSeconds : {0.5, 4.5}) {
        const uint64_t nFirst = static_cast<uint64_t>(dSeconds * kDemoSampleRate) - 1024;
        for (int nChannel : {0, 1}) {
            SCOPED_TRACE(std::string(nChannel == 0 ? "left" : "right") + " at " + std::to_string(dSeconds) + " s");
            const std::vector<double> magnitudes = BinMagnitudes(nFirst, nChannel);
            for (int32_t nBand : {4, 5, 6}) {
                const int32_t nBin = PlainBandBin(nBand, 4096, 32);
                EXPECT_NEAR(magnitudes[nBin], kChordMagnitude, 0.05 * kChordMagnitude) << "band " << nBand;
                EXPECT_LT(std::max(magnitudes[nBin - 1], magnitudes[nBin + 1]), 0.1 * kChordMagnitude)
                    << "band " << nBand;
            }
            // The sweep is the loudest away from the chord.
            const size_t nChordFirst = PlainBandBin(4, 4096, 32) - 8;
            const size_t nChordEnd = PlainBandBin(6, 4096, 32) + 8;
            size_t nLoudest = 0;
            for (size_t k = 1; k < magnitudes.size(); ++k)
                if ((k < nChordFirst || k >= nChordEnd) && magnitudes[k] > magnitudes[nLoudest])
                    nLoudest = k;
            const double dUpHz = 200.0 + 19800.0 * dSeconds / 5;
            EXPECT_NEAR(nLoudest * kBinHz, nChannel == 0 ? dUpHz : 20200.0 - dUpHz, 6 * kBinHz);
        }
    }
}

}
