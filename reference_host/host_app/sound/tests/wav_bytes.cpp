#include "reference_host/host_app/sound/tests/wav_bytes.h"

#include <math.h>
#include <string.h>

namespace {

uint16_t ContainerBytes(const FmtFields& fields)
{
    // Rounds up to whole bytes: 12 bits take 2 and 20 bits take 3.
    return static_cast<uint16_t>((fields.nBits + 7) / 8);
}

// An integer sample at full scale +-1, left-justified in its container as
// the valid bits say, 8-bit containers unsigned.
uint64_t IntegerContainer(const FmtFields& fields, double dValue)
{
    const int nValidBits = fields.bExtensible && fields.nValidBits ? fields.nValidBits : fields.nBits;
    const int nContainerBits = 8 * ContainerBytes(fields);
    // Full scale is symmetric: with 16 valid bits, 1 and -1 give 32767 and -32767, so the lowest
    // code is not used.
    const int64_t nValue = llrint(dValue * (ldexp(1.0, nValidBits - 1) - 1));
    // Made unsigned before the shift so that negative values shift cleanly. 12 valid bits in 16
    // turn 2047 into 0x7FF0.
    const uint64_t nJustified = static_cast<uint64_t>(nValue) << (nContainerBits - nValidBits);
    // Flipping bit 7 makes silence 0x80. A negative value still has set bits above its container,
    // which AppendNumber drops.
    return nContainerBits == 8 ? nJustified ^ 0x80 : nJustified;
}

template <typename Bits, typename Float> uint64_t BitsOf(Float value)
{
    Bits nBits;
    // Copies the bytes rather than converting the value; Bits and Float must be of the same size.
    memcpy(&nBits, &value, sizeof nBits);
    return nBits;
}

uint64_t FloatContainer(const FmtFields& fields, double dValue)
{
    return fields.nBits == 64 ? BitsOf<uint64_t>(dValue) : BitsOf<uint32_t>(static_cast<float>(dValue));
}

}

void AppendNumber(Bytes& bytes, uint64_t nValue, size_t cbValue, bool bBigEndian)
{
    // Takes the lowest byte first, or the highest of cbValue first: 0x1234 in two bytes is 34 12
    // or, big-endian, 12 34.
    for (size_t i = 0; i < cbValue; ++i)
        bytes.push_back(static_cast<uint8_t>(nValue >> 8 * (bBigEndian ? cbValue - 1 - i : i)));
}

Bytes FmtBody(const FmtFields& fields)
{
    const bool bBig = fields.bBigEndian;
    const uint16_t cbFrame = static_cast<uint16_t>(fields.nChannels * ContainerBytes(fields));
    Bytes body;
    // An extensible header has 0xFFFE here, and the real tag moves into the extension below.
    AppendNumber(body, fields.bExtensible ? 0xFFFE : fields.nTag, 2, bBig);
    AppendNumber(body, fields.nChannels, 2, bBig);
    AppendNumber(body, fields.nSampleRate, 4, bBig);
    AppendNumber(body, fields.nSampleRate * cbFrame, 4, bBig);
    AppendNumber(body, cbFrame, 2, bBig);
    AppendNumber(body, fields.nBits, 2, bBig);
    if (fields.bExtensible) {
        static const uint8_t kTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                          0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        // The bytes still to come: 2 of valid bits, 4 of mask, 2 of tag and the 14 of kTail.
        AppendNumber(body, 22, 2, bBig);
        // Zero in nValidBits or nChannelMask asks for a default, so a header with a real zero in
        // either cannot be made here. The default mask is 0x4 for mono and 0x3 for any other
        // channel count, even above two.
        AppendNumber(body, fields.nValidBits ? fields.nValidBits : fields.nBits, 2, bBig);
        AppendNumber(body, fields.nChannelMask ? fields.nChannelMask : fields.nChannels == 1 ? 0x4 : 0x3, 4, bBig);
        AppendNumber(body, fields.nTag, 2, bBig);
        body.insert(body.end(), kTail, kTail + sizeof kTail);
    }
    return body;
}

Bytes Chunk(const char* pszId, const Bytes& body, uint32_t cbClaimed, bool bBigEndian)
{
    Bytes chunk(pszId, pszId + 4);
    AppendNumber(chunk, cbClaimed, 4, bBigEndian);
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2)
        chunk.push_back(0);
    return chunk;
}

Bytes RiffWave(const std::vector<Bytes>& chunks, bool bBigEndian)
{
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes file = {'R', 'I', 'F', static_cast<uint8_t>(bBigEndian ? 'X' : 'F')};
    AppendNumber(file, body.size(), 4, bBigEndian);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes Chunk(const char* pszId, const Bytes& body, uint32_t cbClaimed)
{
    return Chunk(pszId, body, cbClaimed, false);
}

Bytes Chunk(const char* pszId, const Bytes& body)
{
    return Chunk(pszId, body, static_cast<uint32_t>(body.size()));
}

Bytes RiffWave(const std::vector<Bytes>& chunks)
{
    return RiffWave(chunks, false);
}

Bytes WavFile(const FmtFields& fields, const Bytes& samples)
{
    const bool bBig = fields.bBigEndian;
    const Bytes fmt = FmtBody(fields);
    return RiffWave({Chunk("fmt ", fmt, static_cast<uint32_t>(fmt.size()), bBig),
                     Chunk("data", samples, static_cast<uint32_t>(samples.size()), bBig)},
                    bBig);
}

Bytes SineSamples(const FmtFields& fields, double dHz, double dAmplitude, uint32_t nFrames)
{
    const double kPi = 3.14159265358979323846;
    Bytes samples;
    for (uint32_t i = 0; i < nFrames; ++i) {
        const double dValue = dAmplitude * sin(2.0 * kPi * dHz * i / fields.nSampleRate);
        // Tag 3 is IEEE float; every other tag gets integer samples.
        const uint64_t nContainer =
            fields.nTag == 3 ? FloatContainer(fields, dValue) : IntegerContainer(fields, dValue);
        // Every channel carries the same value, so a mean over them gives back the tone.
        for (uint16_t c = 0; c < fields.nChannels; ++c)
            AppendNumber(samples, nContainer, ContainerBytes(fields), fields.bBigEndian);
    }
    return samples;
}
