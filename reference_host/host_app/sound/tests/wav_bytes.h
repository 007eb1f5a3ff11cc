// WAV files built byte by byte, good or broken, for the tests.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_TESTS_WAV_BYTES_H
#define REFERENCE_HOST_HOST_APP_SOUND_TESTS_WAV_BYTES_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct FmtFields {
    uint16_t nTag = 1; // 1 PCM, 3 float, 6 A-law, 7 µ-law
    uint16_t nChannels = 2;
    uint32_t nSampleRate = 48000;
    uint16_t nBits = 16;
    bool bExtensible = false; // the tag then goes into the subformat
    uint16_t nValidBits = 0; // of extensible samples; 0: nBits
    uint32_t nChannelMask = 0; // of extensible ones; 0: front left and right, or centre for mono
    bool bBigEndian = false; // RIFX
};

// nValue's cbValue low bytes in the order bBigEndian says.
void AppendNumber(Bytes& bytes, uint64_t nValue, size_t cbValue, bool bBigEndian);

// A consistent fmt chunk body: block align and byte rate follow from the fields.
Bytes FmtBody(const FmtFields& fields);

// A chunk whose header claims cbClaimed bytes, padded to an even length;
// its size big-endian, as in RIFX, when bBigEndian.
Bytes Chunk(const char* pszId, const Bytes& body, uint32_t cbClaimed, bool bBigEndian);
Bytes Chunk(const char* pszId, const Bytes& body, uint32_t cbClaimed);
Bytes Chunk(const char* pszId, const Bytes& body);

// "RIFF", the size of what follows, "WAVE", then the chunks; "RIFX" and
// the size big-endian when bBigEndian.
Bytes RiffWave(const std::vector<Bytes>& chunks, bool bBigEndian);
Bytes RiffWave(const std::vector<Bytes>& chunks);

// A whole file: fmt, then data holding samples; RIFX when the fields say.
Bytes WavFile(const FmtFields& fields, const Bytes& samples);

// nFrames frames of a sine of dHz at dAmplitude of full scale, the same in
// every channel, encoded as fields say (integer PCM or float).
Bytes SineSamples(const FmtFields& fields, double dHz, double dAmplitude, uint32_t nFrames);

#endif
