/*
 * Builds WAV files in memory for the tests, from single little-endian fields up to a whole file.
 * FmtBody and SineSamples make the contents, Chunk wraps a body in its header, and RiffWave joins
 * chunks in the order given. Nothing is checked on the way, so tests can also build files that
 * contradict themselves.
 */
#include "wav_bytes.h"

#include <math.h>
#include <string.h>

void AppendLe16(Bytes& bytes, uint16_t nValue)
{
    bytes.push_back(static_cast<uint8_t>(nValue));
    bytes.push_back(static_cast<uint8_t>(nValue >> 8));
}

void AppendLe32(Bytes& bytes, uint32_t nValue)
{
    AppendLe16(bytes, static_cast<uint16_t>(nValue));
    AppendLe16(bytes, static_cast<uint16_t>(nValue >> 16));
}

Bytes FmtBody(const FmtFields& fields)
{
    // Bytes in one frame: 2 channels of 24 bits make 6.
    const uint16_t cbFrame = static_cast<uint16_t>(fields.nChannels * fields.nBits / 8);
    Bytes body;
    AppendLe16(body, fields.bExtensible ? 0xFFFE : fields.nTag);
    AppendLe16(body, fields.nChannels);
    AppendLe32(body, fields.nSampleRate);
    AppendLe32(body, fields.nSampleRate * cbFrame);
    AppendLe16(body, cbFrame);
    AppendLe16(body, fields.nBits);
    if (fields.bExtensible) {
        static const uint8_t kTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                          0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        // The 22 bytes that follow are 2 of valid bits, 4 of channel mask, 2 of format tag and 14
        // of tail, which brings the body to 40 bytes.
        AppendLe16(body, 22);
        AppendLe16(body, fields.nBits);
        AppendLe32(body, fields.nChannels == 1 ? 0x4 : 0x3);
        AppendLe16(body, fields.nTag);
        body.insert(body.end(), kTail, kTail + sizeof kTail);
    }
    return body;
}

// The header states cbClaimed whatever the body's size, while the pad byte goes by the real size.
// The id must have at least four characters.
Bytes Chunk(const char* pszId, const Bytes& body, uint32_t cbClaimed)
{
    Bytes chunk(pszId, pszId + 4);
    AppendLe32(chunk, cbClaimed);
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2)
        chunk.push_back(0);
    return chunk;
}

Bytes Chunk(const char* pszId, const Bytes& body)
{
    return Chunk(pszId, body, static_cast<uint32_t>(body.size()));
}

Bytes RiffWave(const std::vector<Bytes>& chunks)
{
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes file = {'R', 'I', 'F', 'F'};
    // The RIFF size counts the form type and the chunks, but not the 8 bytes before them.
    AppendLe32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes WavFile(const FmtFields& fields, const Bytes& samples)
{
    return RiffWave({Chunk("fmt ", FmtBody(fields)), Chunk("data", samples)});
}

Bytes SineSamples(const FmtFields& fields, double dHz, double dAmplitude, uint32_t nFrames)
{
    const double kPi = 3.14159265358979323846;
    Bytes samples;
    for (uint32_t i = 0; i < nFrames; ++i) {
        const double dValue = dAmplitude * sin(2.0 * kPi * dHz * i / fields.nSampleRate);
        for (uint16_t c = 0; c < fields.nChannels; ++c) {
            if (fields.nTag == 3) {
                const float fValue = static_cast<float>(dValue);
                uint32_t nBits;
                memcpy(&nBits, &fValue, sizeof nBits);
                AppendLe32(samples, nBits);
                continue;
            }
            // Full scale is the largest positive value, 32767 for 16 bits, so an amplitude of 1
            // does not overflow.
            const int32_t nValue = static_cast<int32_t>(lrint(dValue * (pow(2.0, fields.nBits - 1) - 1)));
            // 8-bit samples are unsigned with silence at 128.
            if (fields.nBits == 8)
                samples.push_back(static_cast<uint8_t>(nValue + 128));
            // The condition on nBits keeps an 8-bit sample from being written twice. Wider ones go
            // out low byte first.
            for (int b = 0; fields.nBits > 8 && b < fields.nBits / 8; ++b)
                samples.push_back(static_cast<uint8_t>(static_cast<uint32_t>(nValue) >> (8 * b)));
        }
    }
    return samples;
}
