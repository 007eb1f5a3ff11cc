// Streams the frames of a RIFF/WAVE file, or of its big-endian twin RIFX,
// as stereo: every encoding and any number of channels the fmt chunk
// allows (wav_format.h), mixed as channel_mix.h says.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_WAV_READER_H
#define REFERENCE_HOST_HOST_APP_SOUND_WAV_READER_H

#include "reference_host/host_app/sound/byte_source.h"
#include "reference_host/host_app/sound/channel_mix.h"
#include "reference_host/host_app/sound/frame_source.h"
#include "reference_host/host_app/sound/wav_format.h"

#include <stdint.h>
#include <string>
#include <vector>

// The size of an input that is known only once it ends, as a pipe's.
const uint64_t kUnknownSize = UINT64_MAX;

class WavReader : public FrameSource {
public:
    // cbInput is the size of the whole input, or kUnknownSize. A data chunk
    // of a size that writers which cannot seek back leave runs to the end
    // of the input.
    WavReader(ByteSource& source, uint64_t cbInput) : m_source(source), m_cbInput(cbInput) {}

    // Reads the header up to the first sample; on failure says what is wrong.
    bool Open(std::string& error);
    const WavFormat& Format() const { return m_format; }
    // Whether the frames are known before the input ends: not for a data
    // chunk of such a size in an input of unknown size.
    bool LengthKnown() const { return m_bLengthKnown; }
    // The frames the data chunk claims, when its length is known.
    uint64_t ClaimedFrames() const { return m_nClaimedFrames; }
    // What is wrong with a header that plays all the same; empty when nothing.
    const std::string& Warning() const { return m_warning; }
    // Whether Open failed on a sound file of another format.
    bool OtherFormat() const { return m_bOtherFormat; }

    size_t ReadFrames(int32_t* pStereo, size_t nFrames) override;

    // Once ReadFrames has returned 0: whether the input ended before the
    // frames the data chunk claims, and how many there were.
    bool Truncated() const { return m_bEnded && m_bLengthKnown; }
    uint64_t FramesRead() const { return m_nFramesRead; }

private:
    size_t Read(void* pBuffer, size_t cbWanted);
    bool ReadRiffHeader(std::string& error);
    bool ReadChunkBody(uint32_t cbBody, std::vector<uint8_t>& body);
    bool SkipBytes(uint64_t cbSkip);
    void SkipPadByte(uint32_t cbBody);
    bool IsStreamedSize(uint32_t cbData) const;
    // "the file ends", or "the stream ends" for an input of unknown size.
    std::string Ends() const;
    bool StartData(uint32_t cbData, std::string& error);
    size_t ReadSomeFrames(int32_t* pStereo, size_t nFrames);

    ByteSource& m_source;
    uint64_t m_cbInput;
    uint64_t m_cbRead = 0;
    bool m_bBigEndian = false;
    uint32_t m_cbRiff = 0;
    bool m_bOtherFormat = false;
    WavFormat m_format;
    std::string m_warning;
    bool m_bLengthKnown = true;
    uint64_t m_nClaimedFrames = 0;
    uint64_t m_nFramesRead = 0;
    bool m_bEnded = false;
    StereoMix m_mix;
    std::vector<uint8_t> m_buffer;
    std::vector<int32_t> m_channels;
};

#endif
