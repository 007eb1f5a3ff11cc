// Levels and band bins worked out by hand: the plain model's test holds the
// model to them, and the library's tests hold the library to the same rows.
#ifndef TESTING_PLAIN_MODEL_WORKED_CASES_H
#define TESTING_PLAIN_MODEL_WORKED_CASES_H

#include <stdint.h>

#include <cfloat>
#include <limits>

struct WorkedLevel {
    float fX;
    float fY;
    int32_t nLevel;
};

const WorkedLevel kWorkedLevels[] = {
    {-10.0f, 0.0f, -444}, // -444.41: toward zero, not -445
    {0.0f, -100.0f, -363},
    {1e7f, 0.0f, 39},
    {3.0f, -4.0f, -468}, // magnitude 5
    {1.0f, 0.0f, -525},
    {0.0f, 1e-3f, -766},
    // The extremes stay far inside 32 bits: ln(2^-149) and ln(2^128.5).
    {FLT_TRUE_MIN, 0.0f, -4139},
    {-FLT_MAX, 0.0f, 2580},
    // The squares overflow a float but not a double.
    {FLT_MAX, FLT_MAX, 2592},
    // Nothing to take the logarithm of.
    {0.0f, 0.0f, 0},
    {-0.0f, 0.0f, 0},
    {std::numeric_limits<float>::infinity(), 0.0f, 0},
    {1.0f, -std::numeric_limits<float>::infinity(), 0},
    {std::numeric_limits<float>::quiet_NaN(), 1.0f, 0},
    {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 0},
};

struct WorkedBandBin {
    int32_t nSamples;
    int32_t nBands;
    int32_t nBand;
    int32_t nBin;
};

const WorkedBandBin kWorkedBandBins[] = {
    // The reference host's display: every 8th bin, bin 1 for band 0.
    {1024, 32, 0, 1},
    {1024, 32, 1, 8},
    {1024, 32, 31, 248},
    // Step 0.5: bins in pairs, band 0 and 1 both on bin 1.
    {32, 16, 0, 1},
    {32, 16, 3, 1},
    {32, 16, 4, 2},
    {32, 16, 15, 7},
    {4096, 1, 0, 1},
    {8, 2, 1, 1},
    // Step 4/3.
    {16, 3, 0, 1},
    {16, 3, 1, 1},
    {16, 3, 2, 2},
    // Far more bands than bins: each bin for a run of bands.
    {16, 100, 49, 1},
    {16, 100, 50, 2},
    {16, 100, 74, 2},
    {16, 100, 75, 3},
    {16, 100, 99, 3},
    // Not multiples of 4: the step comes from nSamples * 0.25, which would
    // reach bin m; the last computed bin stands in. 11 samples: bins 0 and
    // 1 only.
    {11, 4, 3, 1},
    {15, 8, 4, 1},
    {15, 8, 5, 2},
    {15, 8, 7, 2},
    {4096, 512, 511, 1022},
    // 147 * (4 / 196) is just below 3: the step is worked out first.
    {16, 196, 147, 2},
};

#endif
