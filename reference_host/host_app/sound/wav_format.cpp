#include "reference_host/host_app/sound/wav_format.h"

#include "reference_host/host_app/sound/byte_order.h"

#include <string.h>

namespace {

// The subformat GUIDs of WAVE_FORMAT_EXTENSIBLE are {0000TTTT-0000-0010-
// 8000-00AA00389B71}, TTTT the format tag: three numbers, then 8 bytes.
const uint16_t kSubformatData2 = 0x0000;
const uint16_t kSubformatData3 = 0x0010;
const uint8_t kSubformatData4[8] = {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// The bytes after the tag as a RIFF file stores them, which sox writes
// in a RIFX file too, with only the tag big-endian.
const uint8_t kLittleEndianAfterTag[6] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00};

const uint16_t kTagPcm = 1;
const uint16_t kTagFloat = 3;
const uint16_t kTagALaw = 6;
const uint16_t kTagMuLaw = 7;
const uint16_t kTagExtensible = 0xFFFE;

const uint16_t kMaxIntegerBits = 64;

bool Fail(std::string& error, const std::string& what)
{
    error = what;
    return false;
}

// The format tag of the subformat GUID at pGuid; false for a GUID of
// another kind. Its three numbers are in the file's byte order, or, as
// sox writes a RIFX file, the tag alone and the rest as in a RIFF file.
bool SubformatTag(const uint8_t* pGuid, bool bBigEndian, uint16_t& nTag)
{
    if (memcmp(pGuid + 8, kSubformatData4, sizeof kSubformatData4) != 0)
        return false;
    const uint32_t nData1 = Read32(pGuid, bBigEndian);
    if (nData1 <= 0xFFFF && Read16(pGuid + 4, bBigEndian) == kSubformatData2 &&
        Read16(pGuid + 6, bBigEndian) == kSubformatData3) {
        nTag = static_cast<uint16_t>(nData1);
        return true;
    }
    if (memcmp(pGuid + 2, kLittleEndianAfterTag, sizeof kLittleEndianAfterTag) != 0)
        return false;
    nTag = Read16(pGuid, bBigEndian);
    return true;
}

// The encoding and container of nBits-bit samples of format tag nTag.
bool ChooseEncoding(uint16_t nTag, uint16_t nBits, SampleFormat& sample, std::string& error)
{
    const std::string bits = std::to_string(nBits) + "-bit ";
    if (nTag == kTagPcm) {
        if (nBits == 0 || nBits > kMaxIntegerBits)
            return Fail(error, "unsupported encoding: " + bits + "integer PCM");
        // Eight bits and fewer are unsigned, more are two's complement.
        sample.encoding = nBits <= 8 ? SampleEncoding::kUnsigned : SampleEncoding::kSigned;
        sample.cbSample = static_cast<uint16_t>((nBits + 7) / 8);
        return true;
    }
    if (nTag == kTagFloat) {
        if (nBits != 32 && nBits != 64)
            return Fail(error, "unsupported encoding: " + bits + "float");
        sample.encoding = SampleEncoding::kFloat;
        sample.cbSample = static_cast<uint16_t>(nBits / 8);
        return true;
    }
    if (nTag == kTagMuLaw || nTag == kTagALaw) {
        if (nBits != 8)
            return Fail(error, "unsupported encoding: " + bits + (nTag == kTagMuLaw ? "mu-law" : "A-law"));
        sample.encoding = nTag == kTagMuLaw ? SampleEncoding::kMuLaw : SampleEncoding::kALaw;
        sample.cbSample = 1;
        return true;
    }
    return Fail(error, "unsupported encoding: format tag " + std::to_string(nTag) +
                           " (only integer PCM, float, mu-law and A-law are supported)");
}

// WAVE_FORMAT_EXTENSIBLE's extension: the real format tag, the speakers,
// and valid bits that must fit the container.
bool ParseExtension(const uint8_t* pBody, size_t cbBody, bool bBigEndian, uint16_t nBits, uint16_t& nTag,
                    uint32_t& nChannelMask, std::string& error)
{
    if (cbBody < 40 || Read16(pBody + 16, bBigEndian) < 22)
        return Fail(error, "inconsistent header: WAVE_FORMAT_EXTENSIBLE fmt chunk without its 22-byte extension");
    const uint16_t nValidBits = Read16(pBody + 18, bBigEndian);
    if (nValidBits == 0 || nValidBits > nBits)
        return Fail(error, "inconsistent header: " + std::to_string(nValidBits) + " valid bits in " +
                               std::to_string(nBits) + "-bit samples");
    if (!SubformatTag(pBody + 24, bBigEndian, nTag))
        return Fail(error, "unsupported encoding: WAVE_FORMAT_EXTENSIBLE subformat is not integer PCM, float, "
                           "mu-law or A-law");
    nChannelMask = Read32(pBody + 20, bBigEndian);
    return true;
}

}

bool ParseFmtChunk(const uint8_t* pBody, size_t cbBody, bool bBigEndian, WavFormat& format, std::string& error,
                   std::string& warning)
{
    if (cbBody < 16)
        return Fail(error, "inconsistent header: fmt chunk of " + std::to_string(cbBody) + " bytes, 16 at least");
    uint16_t nTag = Read16(pBody, bBigEndian);
    const uint16_t nChannels = Read16(pBody + 2, bBigEndian);
    const uint32_t nSampleRate = Read32(pBody + 4, bBigEndian);
    const uint32_t nByteRate = Read32(pBody + 8, bBigEndian);
    const uint16_t cbFrame = Read16(pBody + 12, bBigEndian);
    const uint16_t nBits = Read16(pBody + 14, bBigEndian);
    WavFormat parsed;
    if (nTag == kTagExtensible && !ParseExtension(pBody, cbBody, bBigEndian, nBits, nTag, parsed.nChannelMask, error))
        return false;
    if (nChannels == 0)
        return Fail(error, "inconsistent header: 0 channels");
    if (!ChooseEncoding(nTag, nBits, parsed.sample, error))
        return false;
    if (nSampleRate == 0)
        return Fail(error, "inconsistent header: sample rate 0");
    const uint32_t cbExpectedFrame = static_cast<uint32_t>(nChannels) * parsed.sample.cbSample;
    if (cbFrame != cbExpectedFrame)
        return Fail(error, "inconsistent header: block align " + std::to_string(cbFrame) + ", expected " +
                               std::to_string(cbExpectedFrame));
    const uint64_t nExpectedByteRate = static_cast<uint64_t>(nSampleRate) * cbFrame;
    warning.clear();
    if (nByteRate != nExpectedByteRate)
        warning = "the header's byte rate is " + std::to_string(nByteRate) + ", not " +
                  std::to_string(nExpectedByteRate) + "; playing " + std::to_string(nSampleRate) + " Hz of " +
                  std::to_string(cbFrame) + "-byte frames as its sample rate and block align say";
    parsed.sample.bBigEndian = bBigEndian;
    parsed.nChannels = nChannels;
    parsed.nSampleRate = nSampleRate;
    parsed.cbFrame = cbFrame;
    format = parsed;
    return true;
}
