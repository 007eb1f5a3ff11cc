// The decibel scale of the picture's legend, against the reference transform.
#include "reference_host/host_app/bands/level_range.h"
#include "reference_host/tonewerk/tonewerk_fft.h"

#include <gtest/gtest.h>

#include <math.h>
#include <vector>

namespace {

struct SineCase {
    int32_t nBlock;
    int nDecibels; // below full scale
};

TEST(FullScaleLevel, GivesTheLevelOfASineOnItsBinAtEachDecibel)
{
    const SineCase cases[] = {{1024, 0}, {4096, 0}, {4096, -20}, {4096, -60}, {16384, -80}};
    for (const SineCase& c : cases) {
        // Both channels alike, so the fold is the sine itself.
        const int32_t nPoints = c.nBlock / 2;
        const int32_t nBin = nPoints / 8;
        const double dAmplitude = 2147483648.0 * pow(10.0, c.nDecibels / 20.0);
        std::vector<float> data(nPoints);
        for (int32_t i = 0; i < nPoints; ++i)
            data[i] = static_cast<float>(dAmplitude * sin(2 * 3.14159265358979323846 * nBin * i / nPoints));
        TonewerkFFT fft;
        fft.PreTransform(nPoints, data.data());
        fft.Transform(nPoints, kModeRealForward, data.data());
        const double dLevel = 35.0 * log(hypot(data[nBin], data[nBin + nPoints / 2])) - 525.0;
        EXPECT_NEAR(dLevel, FullScaleLevel(c.nBlock) + c.nDecibels * kLevelsPerDecibel, 0.01)
            << c.nBlock << " samples, " << c.nDecibels << " dB";
    }
    EXPECT_EQ(static_cast<int>(FullScaleLevel(4096)), 469);
}

}
