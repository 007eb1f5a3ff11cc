// The levels drawn as an empty and as a full bar.
#ifndef REFERENCE_HOST_HOST_APP_BANDS_LEVEL_RANGE_H
#define REFERENCE_HOST_HOST_APP_BANDS_LEVEL_RANGE_H

#include <math.h>
#include <stdint.h>

struct LevelRange {
    int32_t nLow;
    int32_t nHigh;
};

// Where nLevel lies from 0 (nLow or below) to 1 (nHigh or above); nLow < nHigh.
inline double BarFraction(int32_t nLevel, LevelRange range)
{
    if (nLevel <= range.nLow)
        return 0.0;
    if (nLevel >= range.nHigh)
        return 1.0;
    return (static_cast<double>(nLevel) - range.nLow) / (static_cast<double>(range.nHigh) - range.nLow);
}

// With the reference transform, which neither scales nor windows, a sine of
// amplitude A on a bin of a block of n mono points has the magnitude A n / 2
// and so the level 35 ln(A n / 2) - 525: 35 ln(10) / 20, about 4 levels, a
// decibel. Other transforms scale otherwise.
const double kLevelsPerDecibel = 1.75 * 2.302585092994046;

// The level of a full-scale sine (A = 2^31 in the host's samples) on its
// bin, for nBlock interleaved samples per call: about 469 at 4096.
inline double FullScaleLevel(int32_t nBlock)
{
    return 35.0 * log(2147483648.0 * (nBlock / 4)) - 525.0;
}

#endif
