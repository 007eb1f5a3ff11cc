// A small block with one loud tone, for tests that need a call to report
// sound: 64 samples, 16 bins over 4 bands, and band 1 reports bin 4, the
// tone's.
#ifndef SONABAR_TESTS_TONE_BLOCK_H
#define SONABAR_TESTS_TONE_BLOCK_H

#include <math.h>
#include <stdint.h>
#include <vector>

const int32_t kToneSamples = 64;
const int32_t kToneBands = 4;
const int32_t kToneBand = 1;

inline std::vector<int32_t> ToneBlock()
{
    std::vector<int32_t> samples(kToneSamples);
    for (int32_t i = 0; i < kToneSamples / 2; ++i)
        samples[2 * i] = samples[2 * i + 1] =
            static_cast<int32_t>(lround(1e8 * sin(2 * 3.14159265358979 * 4 * i / 32)));
    return samples;
}

#endif
