// The facts of a run, which the displays, the outputs and the program
// share: what is played, at what rate and length, in how many bands.
#ifndef REFERENCE_HOST_HOST_APP_RUN_INFO_RUN_INFO_H
#define REFERENCE_HOST_HOST_APP_RUN_INFO_RUN_INFO_H

#include "reference_host/host_app/bands/level_range.h"

#include <stdint.h>
#include <string>

// The total of a sound whose length is known only once it ends.
const double kLengthUnknown = -1.0;

// Whether dTotalSeconds is a length, not kLengthUnknown.
inline bool LengthKnown(double dTotalSeconds)
{
    return dTotalSeconds != kLengthUnknown;
}

struct RunInfo {
    std::string source; // "demo signal", the sound file's name or "standard input"
    uint32_t nSampleRate;
    int32_t nBands;
    int32_t nBlock;
    LevelRange range;
    double dTotalSeconds; // or kLengthUnknown
    // The sound's channels and WAVE_FORMAT_EXTENSIBLE's speaker mask, 0 for none.
    uint16_t nChannels = 2;
    uint32_t nChannelMask = 0;
};

#endif
