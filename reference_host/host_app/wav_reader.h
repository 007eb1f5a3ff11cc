// Streams the frames of a RIFF/WAVE file: integer PCM of 8, 16, 24 or 32
// bits, 32-bit float, plain or WAVE_FORMAT_EXTENSIBLE, one or two channels.
#ifndef HOST_APP_WAV_READER_H
#define HOST_APP_WAV_READER_H

#include "byte_source.h"
#include "frame_source.h"

#include <stdint.h>
#include <string>
#include <vector>

enum class SampleEncoding { kUnsigned8, kSigned16, kSigned24, kSigned32, kFloat32 };

struct WavFormat {
    SampleEncoding encoding = SampleEncoding::kSigned16;
    uint16_t nChannels = 0;
    uint32_t nSampleRate = 0;
    uint16_t cbFrame = 0;
};

// One sample in the host's scale: full scale of every encoding is +-2^31,
// so an n-bit integer is shifted left by 32 - n and a float is multiplied
// by 2^31 and clamped. NaN reads as 0.
int32_t DecodeSample(const uint8_t* pSample, SampleEncoding encoding);

// Reads the body of a fmt chunk; on failure says what is wrong.
bool ParseFmtChunk(const uint8_t* pBody, size_t cbBody, WavFormat& format, std::string& error);

class WavReader : public FrameSource {
public:
    // cbInput is the size of the whole input: a data chunk that claims
    // 0xFFFFFFFF bytes, as programs that write to a pipe leave it, runs to
    // the end of the input.
    WavReader(ByteSource& source, uint64_t cbInput) : m_source(source), m_cbInput(cbInput) {}

    // Reads the header up to the first sample; on failure says what is wrong.
    bool Open(std::string& error);
    const WavFormat& Format() const { return m_format; }
    // The frames the data chunk claims.
    uint64_t ClaimedFrames() const { return m_nClaimedFrames; }

    // Mono frames come out as two equal channels.
    size_t ReadFrames(int32_t* pStereo, size_t nFrames) override;

    // Once ReadFrames has returned 0: whether the input ended before the
    // frames the data chunk claims, and how many there were.
    bool Truncated() const { return m_bTruncated; }
    uint64_t FramesRead() const { return m_nFramesRead; }

private:
    size_t Read(void* pBuffer, size_t cbWanted);
    bool ReadChunkBody(uint32_t cbBody, std::vector<uint8_t>& body);
    bool SkipBytes(uint64_t cbSkip);
    void SkipPadByte(uint32_t cbBody);

    ByteSource& m_source;
    uint64_t m_cbInput;
    uint64_t m_cbRead = 0;
    WavFormat m_format;
    uint64_t m_nClaimedFrames = 0;
    uint64_t m_nFramesRead = 0;
    bool m_bTruncated = false;
    std::vector<uint8_t> m_buffer;
};

#endif
