#include "reference_host/host_app/sound/sample_decoding.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DecodeCase {
    const char* pszName;
    SampleFormat format;
    std::vector<uint8_t> sample;
    int32_t nExpected;
};

const SampleEncoding kUnsigned = SampleEncoding::kUnsigned;
const SampleEncoding kSigned = SampleEncoding::kSigned;
const SampleEncoding kFloat = SampleEncoding::kFloat;

// An integer container's top 32 bits, whatever its size and byte order; the
// bits below a sample's valid ones are the writer's zeros and decode as
// they are.
const DecodeCase kDecodeCases[] = {
    {"8-bit, lowest", {kUnsigned, 1, false}, {0x00}, INT32_MIN},
    {"8-bit, highest", {kUnsigned, 1, true}, {0xFF}, 127 << 24},
    {"5 valid bits in 8, highest", {kUnsigned, 1, false}, {0xF8}, 0x78 << 24},
    {"12 valid bits in 16", {kSigned, 2, false}, {0xF0, 0x7F}, 0x7FF00000},
    {"16-bit big-endian", {kSigned, 2, true}, {0x80, 0x01}, static_cast<int32_t>(0x80010000)},
    {"20 valid bits in 24", {kSigned, 3, false}, {0xF0, 0xFF, 0x7F}, 0x7FFFF000},
    {"24-bit big-endian", {kSigned, 3, true}, {0xC0, 0x00, 0x01}, static_cast<int32_t>(0xC0000100)},
    {"32-bit", {kSigned, 4, false}, {0x78, 0x56, 0x34, 0x12}, 0x12345678},
    {"32-bit big-endian", {kSigned, 4, true}, {0x12, 0x34, 0x56, 0x78}, 0x12345678},
    {"40-bit: its top 32 bits", {kSigned, 5, false}, {0xAA, 0x01, 0x02, 0x03, 0x84}, static_cast<int32_t>(0x84030201)},
    {"48-bit big-endian", {kSigned, 6, true}, {0x84, 0x03, 0x02, 0x01, 0xAA, 0xBB}, static_cast<int32_t>(0x84030201)},
    {"64-bit", {kSigned, 8, false}, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x88}, static_cast<int32_t>(0x88070605)},
    {"64-bit big-endian, lowest", {kSigned, 8, true}, {0x80, 0, 0, 0, 0, 0, 0, 0}, INT32_MIN},
    {"float 0.5", {kFloat, 4, false}, {0x00, 0x00, 0x00, 0x3F}, 1 << 30},
    {"float -0.25 big-endian", {kFloat, 4, true}, {0xBE, 0x80, 0x00, 0x00}, -(1 << 29)},
    {"float 2.0 clamped", {kFloat, 4, false}, {0x00, 0x00, 0x00, 0x40}, INT32_MAX},
    {"float NaN", {kFloat, 4, false}, {0x00, 0x00, 0xC0, 0x7F}, 0},
    // Rounded to the nearest, not cut toward zero, which would move every
    // sample of a quiet signal: 1.5 * 2^-31 is 2, not 1.
    {"float 1.5 * 2^-31, rounded", {kFloat, 4, false}, {0x00, 0x00, 0x40, 0x30}, 2},
    {"float -1.75 * 2^-31, rounded", {kFloat, 4, true}, {0xB0, 0x60, 0x00, 0x00}, -2},
    {"double 1.75 * 2^-31, rounded", {kFloat, 8, false}, {0, 0, 0, 0, 0, 0, 0x0C, 0x3E}, 2},
    {"double 0.5", {kFloat, 8, false}, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}, 1 << 30},
    {"double -1.0 big-endian", {kFloat, 8, true}, {0xBF, 0xF0, 0, 0, 0, 0, 0, 0}, INT32_MIN},
    {"double -3.0 clamped", {kFloat, 8, false}, {0, 0, 0, 0, 0, 0, 0x08, 0xC0}, INT32_MIN},
    {"double 1 - 2^-40, rounded and clamped",
     {kFloat, 8, false},
     {0xE0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0x3F},
     INT32_MAX},
    {"double NaN", {kFloat, 8, true}, {0x7F, 0xF8, 0, 0, 0, 0, 0, 0}, 0},
};

TEST(SampleDecodingTest, ReadsEveryContainerIntoTheHostScale)
{
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_EQ(c.sample.size(), c.format.cbSample);
        EXPECT_EQ(DecodeSample(c.sample.data(), c.format), c.nExpected);
    }
}

// G.711's codes at the ends of its segments, as 16-bit values (the
// real-world test plays sox's files of both laws against sox's own
// decoding of them).
TEST(SampleDecodingTest, DecodesMuLawAndALawByTheirTables)
{
    const struct {
        SampleEncoding encoding;
        uint8_t nCode;
        int16_t nValue;
    } kCases[] = {
        {SampleEncoding::kMuLaw, 0xFF, 0},      {SampleEncoding::kMuLaw, 0x7F, 0},
        {SampleEncoding::kMuLaw, 0xF0, 120},    {SampleEncoding::kMuLaw, 0x70, -120},
        {SampleEncoding::kMuLaw, 0xE0, 372},    {SampleEncoding::kMuLaw, 0x80, 32124},
        {SampleEncoding::kMuLaw, 0x00, -32124}, {SampleEncoding::kALaw, 0xD5, 8},
        {SampleEncoding::kALaw, 0x55, -8},      {SampleEncoding::kALaw, 0xC5, 264},
        {SampleEncoding::kALaw, 0x80, 5504},    {SampleEncoding::kALaw, 0xAA, 32256},
        {SampleEncoding::kALaw, 0x2A, -32256},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCode);
        const SampleFormat format = {c.encoding, 1, false};
        EXPECT_EQ(DecodeSample(&c.nCode, format), static_cast<int32_t>(static_cast<uint32_t>(c.nValue) << 16));
    }
    // The two laws are odd: a code and the code of the other sign decode
    // to opposite values.
    for (int i = 0; i < 128; ++i) {
        const uint8_t nPositive = static_cast<uint8_t>(0x80 | i);
        const uint8_t nNegative = static_cast<uint8_t>(i);
        for (SampleEncoding encoding : {SampleEncoding::kMuLaw, SampleEncoding::kALaw}) {
            const SampleFormat format = {encoding, 1, false};
            EXPECT_EQ(DecodeSample(&nPositive, format), -DecodeSample(&nNegative, format)) << i;
        }
    }
}

}
