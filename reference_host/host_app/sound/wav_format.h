// The fmt chunk of a RIFF/WAVE file: how its samples are encoded and laid
// out in frames.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_WAV_FORMAT_H
#define REFERENCE_HOST_HOST_APP_SOUND_WAV_FORMAT_H

#include "reference_host/host_app/sound/sample_decoding.h"

#include <stddef.h>
#include <stdint.h>
#include <string>

struct WavFormat {
    SampleFormat sample;
    uint16_t nChannels = 0;
    uint32_t nSampleRate = 0;
    uint16_t cbFrame = 0;
    // WAVE_FORMAT_EXTENSIBLE's speaker positions; 0 when the file gives none.
    uint32_t nChannelMask = 0;
};

// Reads the body of a fmt chunk, its numbers in the file's byte order; on
// failure says what is wrong. A fault the data does not need, a byte rate
// other than the sample rate times the block align, goes into warning.
bool ParseFmtChunk(const uint8_t* pBody, size_t cbBody, bool bBigEndian, WavFormat& format, std::string& error,
                   std::string& warning);

#endif
