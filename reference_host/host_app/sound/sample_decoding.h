// One sample of a sound file in the host's scale: full scale of every
// encoding is +-2^31.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_SAMPLE_DECODING_H
#define REFERENCE_HOST_HOST_APP_SOUND_SAMPLE_DECODING_H

#include <stdint.h>

enum class SampleEncoding { kUnsigned, kSigned, kFloat, kMuLaw, kALaw };

struct SampleFormat {
    SampleEncoding encoding = SampleEncoding::kSigned;
    // The container: an integer is read by its size whatever its valid
    // bits, which a writer leaves as zeros below them.
    uint16_t cbSample = 2;
    bool bBigEndian = false;
};

// An integer container's top 32 bits, the low ones of a smaller container
// zero; a float is multiplied by 2^31, rounded and clamped, NaN as 0;
// µ-law and A-law by the G.711 tables, as 16-bit values.
int32_t DecodeSample(const uint8_t* pSample, const SampleFormat& format);

#endif
