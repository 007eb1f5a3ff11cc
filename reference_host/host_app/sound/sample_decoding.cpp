/*
 * Turns the bytes of one sample into a signed 32-bit value by one of three routes. Integers are
 * shifted so that their top bit lands in bit 31, floats are scaled and clamped, and G.711 codes
 * are looked up in tables built at compile time. No state is kept between calls.
 */
#include "reference_host/host_app/sound/sample_decoding.h"

#include "reference_host/host_app/sound/byte_order.h"

#include <array>
#include <math.h>
#include <string.h>

namespace {

// G.711: a sign bit, three bits of segment and four of step, every bit of
// a µ-law code sent inverted.
constexpr int16_t DecodeMuLaw(uint8_t nCode)
{
    const int nBits = static_cast<uint8_t>(~nCode);
    // The bias 0x84 is added before the shift and taken off after it. Code 0xF0 inverts to 0x0F:
    // 0x78 + 0x84 - 0x84 = 120.
    const int nMagnitude = ((((nBits & 0x0F) << 3) + 0x84) << ((nBits & 0x70) >> 4)) - 0x84;
    return static_cast<int16_t>(nBits & 0x80 ? -nMagnitude : nMagnitude);
}

// A-law sends the even bits inverted and a set sign bit for positive values.
constexpr int16_t DecodeALaw(uint8_t nCode)
{
    const int nBits = nCode ^ 0x55;
    const int nSegment = (nBits & 0x70) >> 4;
    const int nStep = (nBits & 0x0F) << 4;
    // Segments 0 and 1 share a step of 16, and from there each segment doubles it. Code 0xC5
    // becomes 0x90, segment 1 and step 0, so 0x108 = 264.
    const int nMagnitude = nSegment == 0 ? nStep + 8 : (nStep + 0x108) << (nSegment - 1);
    return static_cast<int16_t>(nBits & 0x80 ? nMagnitude : -nMagnitude);
}

using CodeTable = std::array<int16_t, 256>;

constexpr CodeTable MakeTable(int16_t (*pfnDecode)(uint8_t))
{
    CodeTable table = {};
    for (int i = 0; i < 256; ++i)
        table[i] = pfnDecode(static_cast<uint8_t>(i));
    return table;
}

constexpr CodeTable kMuLaw = MakeTable(DecodeMuLaw);
constexpr CodeTable kALaw = MakeTable(DecodeALaw);

int32_t FromSixteenBits(int16_t nValue)
{
    // Shifted as unsigned, since shifting a negative signed value left is undefined before C++20.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(nValue)) << 16);
}

int32_t FromFraction(double dValue)
{
    const double dScaled = dValue * 2147483648.0;
    // Written as a negation so that NaN, which fails every comparison, enters this branch too; the
    // self-comparison then tells it from a value that is too low.
    if (!(dScaled > -2147483648.0))
        return dScaled == dScaled ? INT32_MIN : 0;
    if (dScaled >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(lrint(dScaled));
}

double FloatValue(const uint8_t* p, uint16_t cbSample, bool bBigEndian)
{
    const uint64_t nBits = ReadUnsigned(p, cbSample, bBigEndian);
    if (cbSample == 8) {
        double dValue;
        memcpy(&dValue, &nBits, sizeof dValue);
        return dValue;
    }
    const uint32_t nBits32 = static_cast<uint32_t>(nBits);
    float fValue;
    memcpy(&fValue, &nBits32, sizeof fValue);
    return fValue;
}

}

int32_t DecodeSample(const uint8_t* p, const SampleFormat& format)
{
    const uint16_t cb = format.cbSample;
    switch (format.encoding) {
    case SampleEncoding::kUnsigned:
    case SampleEncoding::kSigned: {
        const uint64_t nContainer = ReadUnsigned(p, cb, format.bBigEndian);
        // Needs cb from 1 to 8, as 0 would shift by 64. For two bytes 0x8001, the shift by 48 and
        // back by 32 gives 0x80010000.
        const uint32_t nTop = static_cast<uint32_t>(nContainer << (64 - 8 * cb) >> 32);
        // Unsigned samples have their midpoint at 0x80; flipping the top bit moves it to 0 and
        // makes 0x00 the lowest value.
        return static_cast<int32_t>(format.encoding == SampleEncoding::kUnsigned ? nTop ^ 0x80000000u : nTop);
    }
    case SampleEncoding::kFloat:
        return FromFraction(FloatValue(p, cb, format.bBigEndian));
    case SampleEncoding::kMuLaw:
        return FromSixteenBits(kMuLaw[p[0]]);
    case SampleEncoding::kALaw:
        return FromSixteenBits(kALaw[p[0]]);
    }
    return 0;
}
