/*
 * Walks the chunks of a RIFF/WAVE stream up to its samples, then hands the samples out as 32-bit
 * stereo frames. Open must succeed before ReadFrames is called, because it fills m_format, whose
 * frame size ReadFrames divides by, and leaves the source at the first sample. The source is only
 * read forward, so unwanted chunks are read and dropped. All reading goes through WavReader::Read,
 * whose running count lets Open work out the length of a streamed data chunk. Header errors end
 * the walk with a message, while samples that stop early only set m_bTruncated.
 */
#include "wav_reader.h"

#include <math.h>
#include <string.h>

namespace {

uint16_t Le16(const uint8_t* p)
{
    // The low byte comes first whatever the processor's own order: D2 04 reads as 0x04D2, 1234.
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t Le32(const uint8_t* p)
{
    // Each byte is widened to unsigned before its shift, as a top byte of 0x80 or more would not
    // fit a signed int after shifting by 24.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The fixed tail every WAVE_FORMAT_EXTENSIBLE subformat GUID shares after
// its leading format tag.
const uint8_t kSubformatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

const uint16_t kTagPcm = 1;
const uint16_t kTagFloat = 3;
const uint16_t kTagExtensible = 0xFFFE;

// Bigger fmt chunks than this are no header a writer would make; refusing
// them keeps a corrupt size from costing memory.
const uint32_t kMaxFmtBytes = 1024;

// The size a writer that cannot seek back leaves in the data chunk's header.
const uint32_t kStreamedDataSize = 0xFFFFFFFF;

// A chunk name as text, unprintable bytes as '?'.
std::string ChunkName(const uint8_t* pId)
{
    std::string name;
    for (int i = 0; i < 4; ++i)
        name += (pId[i] >= 0x20 && pId[i] < 0x7F) ? static_cast<char>(pId[i]) : '?';
    return "'" + name + "'";
}

bool Fail(std::string& error, const std::string& what)
{
    // Returns false so that a caller can set the message and leave in one statement.
    error = what;
    return false;
}

}

int32_t DecodeSample(const uint8_t* p, SampleEncoding encoding)
{
    // Integers are shifted as unsigned values and converted to signed at the end, so the sample's
    // own top bit lands in the sign bit.
    switch (encoding) {
    case SampleEncoding::kUnsigned8:
        // 8-bit samples are unsigned with silence at 0x80, and flipping the top bit makes them
        // signed: 0x80 gives 0, 0x00 gives INT32_MIN and 0xFF gives 0x7F000000.
        return static_cast<int32_t>(static_cast<uint32_t>(p[0] ^ 0x80) << 24);
    case SampleEncoding::kSigned16:
        return static_cast<int32_t>(static_cast<uint32_t>(Le16(p)) << 16);
    case SampleEncoding::kSigned24:
        // The lowest byte stays 0, so the bytes 00 00 80 become 0x80000000, negative full scale.
        return static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 |
                                    static_cast<uint32_t>(p[1]) << 16 |
                                    static_cast<uint32_t>(p[2]) << 24);
    case SampleEncoding::kSigned32:
        return static_cast<int32_t>(Le32(p));
    case SampleEncoding::kFloat32: {
        const uint32_t nBits = Le32(p);
        float fValue;
        // Copies the bits rather than casting the pointer, which would break the aliasing rules.
        memcpy(&fValue, &nBits, sizeof fValue);
        const double dScaled = static_cast<double>(fValue) * 2147483648.0;
        // Written as a negated comparison so that NaN, which fails every ordered comparison,
        // enters here too; the test of dScaled against itself then tells NaN from a value at or
        // below the minimum.
        if (!(dScaled > -2147483648.0))
            return dScaled == dScaled ? INT32_MIN : 0;
        // 1.0 scales to 2147483648, one more than an int32_t holds, so the clamp must come before
        // lrint. 0.5 passes through as 1073741824.
        if (dScaled >= 2147483647.0)
            return INT32_MAX;
        return static_cast<int32_t>(lrint(dScaled));
    }
    }
    return 0;
}

bool ParseFmtChunk(const uint8_t* pBody, size_t cbBody, WavFormat& format, std::string& error)
{
    // The fields common to all fmt chunks take 16 bytes, and the reads below rely on this check.
    if (cbBody < 16)
        return Fail(error, "truncated header: fmt chunk of " + std::to_string(cbBody) +
                               " bytes, 16 at least");
    uint16_t nTag = Le16(pBody);
    const uint16_t nChannels = Le16(pBody + 2);
    const uint32_t nSampleRate = Le32(pBody + 4);
    const uint32_t nByteRate = Le32(pBody + 8);
    const uint16_t cbFrame = Le16(pBody + 12);
    const uint16_t nBits = Le16(pBody + 14);

    if (nTag == kTagExtensible) {
        // 40 bytes are the 16 common ones, the 2-byte extension size and the 22 bytes it counts.
        // The reads up to offset 39 depend on it.
        if (cbBody < 40 || Le16(pBody + 16) < 22)
            return Fail(error, "truncated header: WAVE_FORMAT_EXTENSIBLE fmt chunk without its 22-byte extension");
        // The valid bits are only checked. Decoding goes by the container size, so 24 valid bits
        // in 32-bit samples are read as 32-bit integers.
        const uint16_t nValidBits = Le16(pBody + 18);
        if (nValidBits == 0 || nValidBits > nBits)
            return Fail(error, "inconsistent header: " + std::to_string(nValidBits) +
                                   " valid bits in " + std::to_string(nBits) + "-bit samples");
        if (memcmp(pBody + 26, kSubformatTail, sizeof kSubformatTail) != 0)
            return Fail(error, "unsupported encoding: WAVE_FORMAT_EXTENSIBLE subformat is not PCM or float");
        // The GUID starts with the real format tag, so from here an extensible header is judged
        // like a plain one.
        nTag = Le16(pBody + 24);
    }

    if (nChannels == 0)
        return Fail(error, "inconsistent header: 0 channels");
    if (nTag == kTagPcm && nBits == 8)
        format.encoding = SampleEncoding::kUnsigned8;
    else if (nTag == kTagPcm && nBits == 16)
        format.encoding = SampleEncoding::kSigned16;
    else if (nTag == kTagPcm && nBits == 24)
        format.encoding = SampleEncoding::kSigned24;
    else if (nTag == kTagPcm && nBits == 32)
        format.encoding = SampleEncoding::kSigned32;
    else if (nTag == kTagFloat && nBits == 32)
        format.encoding = SampleEncoding::kFloat32;
    else if (nTag == kTagPcm)
        return Fail(error, "unsupported encoding: " + std::to_string(nBits) + "-bit integer PCM");
    else if (nTag == kTagFloat)
        return Fail(error, "unsupported encoding: " + std::to_string(nBits) + "-bit float");
    else
        return Fail(error, "unsupported encoding: format tag " + std::to_string(nTag) +
                               " (only PCM and float are supported)");
    if (nChannels > 2)
        return Fail(error, std::to_string(nChannels) + " channels: only mono and stereo are supported");
    if (nSampleRate == 0)
        return Fail(error, "inconsistent header: sample rate 0");
    // Every accepted depth is a whole number of bytes: 24-bit stereo gives 2 * 3 = 6. A frame size
    // that disagreed would make ReadFrames step through the samples wrongly.
    const uint32_t cbExpectedFrame = nChannels * (nBits / 8u);
    if (cbFrame != cbExpectedFrame)
        return Fail(error, "inconsistent header: block align " + std::to_string(cbFrame) +
                               ", expected " + std::to_string(cbExpectedFrame));
    // Computed in 64 bits because a large sample rate times the frame size can exceed 32 bits.
    // 44100 Hz with 4-byte frames gives 176400.
    const uint64_t nExpectedByteRate = static_cast<uint64_t>(nSampleRate) * cbFrame;
    if (nByteRate != nExpectedByteRate)
        return Fail(error, "inconsistent header: byte rate " + std::to_string(nByteRate) +
                               ", expected " + std::to_string(nExpectedByteRate));
    // These fields are stored only once every check has passed, but the encoding is set earlier,
    // so a failed call can leave format partly changed.
    format.nChannels = nChannels;
    format.nSampleRate = nSampleRate;
    format.cbFrame = cbFrame;
    return true;
}

size_t WavReader::Read(void* pBuffer, size_t cbWanted)
{
    const size_t cbRead = m_source.Read(pBuffer, cbWanted);
    // Counts what was actually delivered, so m_cbRead is the position in the input even after a
    // short read.
    m_cbRead += cbRead;
    return cbRead;
}

bool WavReader::ReadChunkBody(uint32_t cbBody, std::vector<uint8_t>& body)
{
    // Allocates the claimed size at once, so the caller must bound cbBody first, as Open does with
    // kMaxFmtBytes.
    body.resize(cbBody);
    if (Read(body.data(), cbBody) != cbBody)
        return false;
    SkipPadByte(cbBody);
    return true;
}

// Writers often leave out the pad byte of an odd-sized chunk at the very end
// of the file; then the next chunk header finds the end of the input.
void WavReader::SkipPadByte(uint32_t cbBody)
{
    uint8_t pad;
    // Chunks are padded to an even length and the pad is not part of the stated size: a 5-byte
    // body takes 6 bytes.
    if (cbBody & 1u)
        Read(&pad, 1);
}

bool WavReader::SkipBytes(uint64_t cbSkip)
{
    // Skips by reading in pieces of at most 4096 bytes; 10000 bytes go as 4096, 4096 and 1808.
    uint8_t scratch[4096];
    while (cbSkip > 0) {
        const size_t cbWanted = cbSkip < sizeof scratch ? static_cast<size_t>(cbSkip) : sizeof scratch;
        if (Read(scratch, cbWanted) != cbWanted)
            return false;
        cbSkip -= cbWanted;
    }
    return true;
}

bool WavReader::Open(std::string& error)
{
    uint8_t riff[12];
    const size_t cbRiff = Read(riff, sizeof riff);
    if (cbRiff == 0)
        return Fail(error, "empty file");
    if (cbRiff < sizeof riff || memcmp(riff, "RIFF", 4) != 0 || memcmp(riff + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");

    bool bHaveFmt = false;
    std::vector<uint8_t> body;
    // Ends only by returning: at the data chunk, at an error or at the end of the input.
    for (;;) {
        uint8_t chunk[8];
        const size_t cbChunk = Read(chunk, sizeof chunk);
        // Nothing left exactly where a chunk would start means the chunks ran out; 1 to 7 bytes
        // mean a header was cut off.
        if (cbChunk == 0)
            return Fail(error, bHaveFmt ? "no data chunk" : "no fmt chunk");
        if (cbChunk < sizeof chunk)
            return Fail(error, "truncated header: the file ends inside a chunk header");
        const uint32_t cbBody = Le32(chunk + 4);

        if (memcmp(chunk, "fmt ", 4) == 0) {
            if (bHaveFmt)
                return Fail(error, "inconsistent header: two fmt chunks");
            if (cbBody > kMaxFmtBytes)
                return Fail(error, "inconsistent header: fmt chunk of " + std::to_string(cbBody) + " bytes");
            if (!ReadChunkBody(cbBody, body))
                return Fail(error, "truncated header: the file ends inside the fmt chunk");
            if (!ParseFmtChunk(body.data(), body.size(), m_format, error))
                return false;
            bHaveFmt = true;
        } else if (memcmp(chunk, "data", 4) == 0) {
            // The frame count needs cbFrame, which is still 0 until a fmt chunk has been parsed.
            if (!bHaveFmt)
                return Fail(error, "inconsistent header: data chunk before the fmt chunk");
            // For a streamed size the data runs from the current position to the end: an input of
            // 1044 bytes with 44 read leaves 1000, or 250 frames of 4 bytes. If the input size is
            // smaller than what was already read, the claimed size is kept, so the subtraction
            // cannot wrap.
            const uint64_t cbData = cbBody == kStreamedDataSize && m_cbInput >= m_cbRead ? m_cbInput - m_cbRead : cbBody;
            // Rounds down, so leftover bytes that do not fill a frame are not claimed.
            m_nClaimedFrames = cbData / m_format.cbFrame;
            if (m_nClaimedFrames == 0)
                return Fail(error, "no samples: the data chunk is empty");
            return true;
        } else if (SkipBytes(cbBody)) {
            SkipPadByte(cbBody);
        } else {
            return Fail(error, "truncated header: the file ends inside the " + ChunkName(chunk) + " chunk");
        }
    }
}

size_t WavReader::ReadFrames(int32_t* pStereo, size_t nFrames)
{
    // After a truncation nothing more is wanted, so later calls return 0. Limiting the count to
    // the claimed frames also keeps chunks after the data from being read as sound.
    const uint64_t nLeft = m_bTruncated ? 0 : m_nClaimedFrames - m_nFramesRead;
    const size_t nWanted = nFrames < nLeft ? nFrames : static_cast<size_t>(nLeft);
    m_buffer.resize(nWanted * m_format.cbFrame);
    // A frame cut off by the end is dropped: 10 bytes of 4-byte frames give 2 frames.
    const size_t nGot = Read(m_buffer.data(), m_buffer.size()) / m_format.cbFrame;
    if (nGot < nWanted)
        m_bTruncated = true;
    const size_t cbSample = m_format.cbFrame / m_format.nChannels;
    const uint8_t* pFrame = m_buffer.data();
    for (size_t i = 0; i < nGot; ++i, pFrame += m_format.cbFrame) {
        const int32_t nLeftSample = DecodeSample(pFrame, m_format.encoding);
        // pStereo must have room for 2 * nFrames values, as mono input fills both channels too.
        pStereo[2 * i] = nLeftSample;
        pStereo[2 * i + 1] =
            m_format.nChannels == 2 ? DecodeSample(pFrame + cbSample, m_format.encoding) : nLeftSample;
    }
    m_nFramesRead += nGot;
    return nGot;
}
