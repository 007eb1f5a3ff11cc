#include "reference_host/host_app/sound/wav_reader.h"

#include "reference_host/host_app/sound/byte_order.h"
#include "reference_host/host_app/sound/sample_decoding.h"
#include "reference_host/host_app/sound/sound_signature.h"

#include <algorithm>
#include <string.h>

namespace {

// Bigger fmt chunks than this are no header a writer would make; refusing
// them keeps a corrupt size from costing memory.
const uint32_t kMaxFmtBytes = 1024;

// Sizes a writer that cannot seek back leaves in the data chunk's header:
// this one, and sox's, which it cuts to whole frames.
const uint32_t kStreamedDataSize = 0xFFFFFFFF;
const uint32_t kSoxStreamedDataSize = 0x7FFFF000;

// Frames are read in pieces of about this many bytes, so that a frame of
// many channels costs no more memory than a block of stereo ones.
const size_t kReadBytes = 1 << 16;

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
    error = what;
    return false;
}

// Whether the cbHead bytes could begin a RIFF or RIFX header of a WAVE file.
bool BeginsRiffWave(const uint8_t* pHead, size_t cbHead)
{
    for (size_t i = 0; i < cbHead; ++i) {
        const char cRiff = "RIFF????WAVE"[i];
        const bool bRifx = i == 3 && pHead[i] == 'X';
        if (cRiff != '?' && pHead[i] != cRiff && !bRifx)
            return false;
    }
    return true;
}

}

std::string WavReader::Ends() const
{
    return m_cbInput == kUnknownSize ? "the stream ends" : "the file ends";
}

size_t WavReader::Read(void* pBuffer, size_t cbWanted)
{
    const size_t cbRead = m_source.Read(pBuffer, cbWanted);
    m_cbRead += cbRead;
    return cbRead;
}

bool WavReader::ReadRiffHeader(std::string& error)
{
    uint8_t riff[12];
    const size_t cbRiff = Read(riff, sizeof riff);
    // A pipe with no writer yet, under Wine, ends at once: it is no file.
    if (cbRiff == 0)
        return Fail(error, m_cbInput == kUnknownSize ? "the stream ends before its first byte" : "empty file");
    if (const char* pszFormat = OtherSoundFormat(riff, cbRiff)) {
        m_bOtherFormat = true;
        return Fail(error, std::string(pszFormat) + ", not RIFF/WAVE");
    }
    if (cbRiff < sizeof riff && BeginsRiffWave(riff, cbRiff))
        return Fail(error, "truncated header: " + Ends() + " inside the RIFF header");
    const bool bRiff = cbRiff == sizeof riff && memcmp(riff, "RIFF", 4) == 0;
    const bool bRifx = cbRiff == sizeof riff && memcmp(riff, "RIFX", 4) == 0;
    if (!(bRiff || bRifx) || memcmp(riff + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");
    m_bBigEndian = bRifx;
    m_cbRiff = Read32(riff + 4, m_bBigEndian);
    return true;
}

bool WavReader::ReadChunkBody(uint32_t cbBody, std::vector<uint8_t>& body)
{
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
    if (cbBody & 1u)
        Read(&pad, 1);
}

bool WavReader::SkipBytes(uint64_t cbSkip)
{
    uint8_t scratch[4096];
    while (cbSkip > 0) {
        const size_t cbWanted = cbSkip < sizeof scratch ? static_cast<size_t>(cbSkip) : sizeof scratch;
        if (Read(scratch, cbWanted) != cbWanted)
            return false;
        cbSkip -= cbWanted;
    }
    return true;
}

// A data size of 0 is a writer's placeholder too, unless the RIFF header's
// size is the input's: then the chunk is really empty.
bool WavReader::IsStreamedSize(uint32_t cbData) const
{
    if (cbData == kStreamedDataSize || cbData == kSoxStreamedDataSize ||
        cbData == kSoxStreamedDataSize - kSoxStreamedDataSize % m_format.cbFrame)
        return true;
    return cbData == 0 && (m_cbInput == kUnknownSize || m_cbRiff + 8ull != m_cbInput);
}

bool WavReader::StartData(uint32_t cbData, std::string& error)
{
    m_mix = StereoMix(m_format.nChannelMask, m_format.nChannels);
    m_channels.resize(m_format.nChannels);
    uint64_t cbClaimed = cbData;
    if (IsStreamedSize(cbData)) {
        if (m_cbInput == kUnknownSize) {
            m_bLengthKnown = false;
            m_nClaimedFrames = UINT64_MAX;
            return true;
        }
        cbClaimed = m_cbInput >= m_cbRead ? m_cbInput - m_cbRead : 0;
    }
    m_nClaimedFrames = cbClaimed / m_format.cbFrame;
    if (m_nClaimedFrames > 0)
        return true;
    return Fail(error, cbClaimed == 0 ? "no samples: the data chunk is empty"
                                      : "no samples: the data chunk holds " + std::to_string(cbClaimed) +
                                            " bytes, less than a frame of " + std::to_string(m_format.cbFrame));
}

bool WavReader::Open(std::string& error)
{
    if (!ReadRiffHeader(error))
        return false;
    bool bHaveFmt = false;
    std::vector<uint8_t> body;
    for (;;) {
        uint8_t chunk[8];
        const size_t cbChunk = Read(chunk, sizeof chunk);
        if (cbChunk == 0)
            return Fail(error, bHaveFmt ? "no data chunk" : "no fmt chunk");
        if (cbChunk < sizeof chunk)
            return Fail(error, "truncated header: " + Ends() + " inside a chunk header");
        const uint32_t cbBody = Read32(chunk + 4, m_bBigEndian);

        if (memcmp(chunk, "fmt ", 4) == 0) {
            if (bHaveFmt)
                return Fail(error, "inconsistent header: two fmt chunks");
            if (cbBody > kMaxFmtBytes)
                return Fail(error, "unsupported header: fmt chunk of " + std::to_string(cbBody) + " bytes, " +
                                       std::to_string(kMaxFmtBytes) + " at most");
            if (!ReadChunkBody(cbBody, body))
                return Fail(error, "truncated header: " + Ends() + " inside the fmt chunk");
            if (!ParseFmtChunk(body.data(), body.size(), m_bBigEndian, m_format, error, m_warning))
                return false;
            bHaveFmt = true;
        } else if (memcmp(chunk, "data", 4) == 0) {
            // Whether a fmt chunk follows is not known: a stream is not sought.
            if (!bHaveFmt)
                return Fail(error, "inconsistent header: no fmt chunk before the data chunk");
            return StartData(cbBody, error);
        } else if (SkipBytes(cbBody)) {
            SkipPadByte(cbBody);
        } else {
            return Fail(error, "truncated header: " + Ends() + " inside the " + ChunkName(chunk) + " chunk");
        }
    }
}

size_t WavReader::ReadFrames(int32_t* pStereo, size_t nFrames)
{
    size_t nDone = 0;
    while (nDone < nFrames) {
        const size_t nGot = ReadSomeFrames(pStereo + 2 * nDone, nFrames - nDone);
        if (nGot == 0)
            break;
        nDone += nGot;
    }
    return nDone;
}

// Up to one piece of frames; fewer only at the end of the data.
size_t WavReader::ReadSomeFrames(int32_t* pStereo, size_t nFrames)
{
    const uint16_t cbFrame = m_format.cbFrame;
    const uint64_t nLeft = m_bEnded ? 0 : m_nClaimedFrames - m_nFramesRead;
    const size_t nPiece = kReadBytes / cbFrame > 0 ? kReadBytes / cbFrame : 1;
    const size_t nWanted = static_cast<size_t>(std::min<uint64_t>({nFrames, nLeft, nPiece}));
    m_buffer.resize(nWanted * cbFrame);
    const size_t nGot = Read(m_buffer.data(), m_buffer.size()) / cbFrame;
    if (nGot < nWanted)
        m_bEnded = true;
    const SampleFormat& sample = m_format.sample;
    const uint8_t* pFrame = m_buffer.data();
    for (size_t i = 0; i < nGot; ++i, pFrame += cbFrame) {
        for (uint16_t c = 0; c < m_format.nChannels; ++c)
            m_channels[c] = DecodeSample(pFrame + c * sample.cbSample, sample);
        m_mix.Mix(m_channels.data(), pStereo + 2 * i);
    }
    m_nFramesRead += nGot;
    return nGot;
}
