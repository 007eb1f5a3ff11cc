// The decibel scale of the picture's legend: the check tool's own reading
// of the level formula, against the plain model's level of a sine that the
// reference transform makes, at every block size a user may give.
#include "reference_host/host_app/bands/level_range.h"
#include "reference_host/tonewerk/tonewerk_fft.h"
#include "testing/plain_model/plain_model.h"

#include <gtest/gtest.h>

#include <math.h>
#include <vector>

namespace {

TEST(BarFraction, RunsFromTheLowLevelToTheHighAndNoFurther)
{
    const struct {
        LevelRange range;
        int32_t nLevel;
        double dFraction;
    } kCases[] = {
        {{150, 470}, -3000, 0.0}, {{150, 470}, 150, 0.0},         {{150, 470}, 230, 0.25},
        {{150, 470}, 310, 0.5},   {{150, 470}, 469, 319.0 / 320}, {{150, 470}, 470, 1.0},
        {{150, 470}, 3000, 1.0},  {{-100, 100}, 0, 0.5},          {{0, 1}, 0, 0.0},
        {{0, 1}, 1, 1.0},
    };
    for (const auto& c : kCases)
        EXPECT_DOUBLE_EQ(BarFraction(c.nLevel, c.range), c.dFraction)
            << c.nLevel << " in " << c.range.nLow << ":" << c.range.nHigh;
}

TEST(FullScaleLevel, GivesTheLevelOfASineOnItsBinAtEachDecibel)
{
    for (int32_t nBlock = 8; nBlock <= 1048576; nBlock *= 2) {
        // Both channels alike, so the fold is the sine itself, on a bin the
        // library may report.
        const int32_t nPoints = nBlock / 2;
        const int32_t nBin = nPoints >= 16 ? nPoints / 8 : 1;
        for (int nDecibels : {0, -20, -60, -80}) {
            SCOPED_TRACE(std::to_string(nBlock) + " samples, " + std::to_string(nDecibels) + " dB");
            const double dAmplitude = 2147483648.0 * pow(10.0, nDecibels / 20.0);
            std::vector<float> data(nPoints);
            for (int32_t i = 0; i < nPoints; ++i)
                data[i] = static_cast<float>(dAmplitude * sin(2 * 3.14159265358979323846 * nBin * i / nPoints));
            TonewerkFFT fft;
            fft.PreTransform(nPoints, data.data());
            fft.Transform(nPoints, kModeRealForward, data.data());
            const double dLevel = PlainUntruncatedLevel(hypot(data[nBin], data[nBin + nPoints / 2]));
            EXPECT_NEAR(dLevel, FullScaleLevel(nBlock) + nDecibels * kLevelsPerDecibel, 0.01);
        }
    }
    EXPECT_EQ(static_cast<int>(FullScaleLevel(4096)), 469);
}

}
