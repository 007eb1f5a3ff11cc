// The levels drawn as an empty and as a full bar.
#ifndef HOST_APP_LEVEL_RANGE_H
#define HOST_APP_LEVEL_RANGE_H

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

#endif
