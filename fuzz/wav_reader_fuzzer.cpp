// Fuzzes the reference host's sound-file reader with the input as the whole
// file, its size known as a file's and unknown as a pipe's. Every input must give an error, or a format
// that holds together and a stream of the data chunk's frames, in order,
// that ends where the input or the chunk does: mono and stereo as they are,
// a mix of more channels within the range of the frame's samples. The
// input is its own allocation, so a read past it is AddressSanitizer's to
// see.
#include "reference_host/host_app/sound/byte_source.h"
#include "reference_host/host_app/sound/wav_reader.h"

#include <algorithm>
#include <stdio.h>
#include <stdlib.h>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* pszWhat)
{
    fprintf(stderr, "%s\n", pszWhat);
    abort();
}

void Check(bool bHolds, const char* pszWhat)
{
    if (!bHolds)
        Fail(pszWhat);
}

// Counts what the reader took, so the data chunk's start is known.
class CountingSource : public ByteSource {
public:
    CountingSource(const uint8_t* pData, size_t cbData) : m_source(pData, cbData) {}
    size_t Read(void* pBuffer, size_t cbWanted) override
    {
        const size_t cbRead = m_source.Read(pBuffer, cbWanted);
        if (cbRead > cbWanted)
            Fail("a read gave more than it was asked for");
        cbTaken += cbRead;
        return cbRead;
    }
    size_t cbTaken = 0;

private:
    MemorySource m_source;
};

// A sample of a frame must be one of its channels' for mono and stereo, and
// within the range of them all for more.
void CheckMix(const uint8_t* pFrame, const WavFormat& format, const int32_t* pStereo)
{
    const uint16_t cbSample = format.sample.cbSample;
    if (format.nChannels <= 2) {
        Check(pStereo[0] == DecodeSample(pFrame, format.sample), "a left sample not from its place");
        const uint8_t* pRight = format.nChannels == 2 ? pFrame + cbSample : pFrame;
        Check(pStereo[1] == DecodeSample(pRight, format.sample), "a right sample not from its place");
        return;
    }
    int32_t nLowest = INT32_MAX, nHighest = INT32_MIN;
    for (uint16_t c = 0; c < format.nChannels; ++c) {
        const int32_t nSample = DecodeSample(pFrame + c * cbSample, format.sample);
        nLowest = std::min(nLowest, nSample);
        nHighest = std::max(nHighest, nSample);
    }
    for (int i = 0; i < 2; ++i)
        Check(pStereo[i] >= nLowest && pStereo[i] <= nHighest, "a mixed sample outside its channels' range");
}

void CheckReader(const uint8_t* pData, size_t cbData, bool bSizeKnown)
{
    CountingSource source(pData, cbData);
    WavReader reader(source, bSizeKnown ? cbData : kUnknownSize);
    std::string error;
    if (!reader.Open(error)) {
        Check(!error.empty(), "Open failed without saying why");
        return;
    }
    const WavFormat& format = reader.Format();
    Check(format.nChannels > 0, "a format of no channels");
    Check(format.nSampleRate > 0, "a sample rate of 0");
    Check(format.sample.cbSample >= 1 && format.sample.cbSample <= 8, "a sample of no size a reader decodes");
    Check(format.cbFrame == format.nChannels * format.sample.cbSample, "a frame that is not its channels' samples");
    Check(!reader.LengthKnown() || reader.ClaimedFrames() > 0, "an empty data chunk opened");
    Check(reader.LengthKnown() || !bSizeKnown, "a length unknown in an input of known size");
    Check(source.cbTaken <= cbData, "the header read past the input");

    const size_t cbData0 = source.cbTaken;
    const uint64_t nAvailable = (cbData - cbData0) / format.cbFrame;
    const uint64_t nExpected =
        reader.LengthKnown() && reader.ClaimedFrames() < nAvailable ? reader.ClaimedFrames() : nAvailable;

    // Requests of changing size, so frames are split across reads every way.
    std::vector<int32_t> stereo;
    uint64_t nFrames = 0;
    for (size_t nCall = 0;; ++nCall) {
        const size_t nWanted = 1 + (nCall * 7) % 64;
        stereo.assign(2 * nWanted + 2, 0x5A5A5A5A);
        const size_t nGot = reader.ReadFrames(stereo.data(), nWanted);
        Check(nGot <= nWanted, "more frames than asked for");
        Check(stereo[2 * nWanted] == 0x5A5A5A5A && stereo[2 * nWanted + 1] == 0x5A5A5A5A,
              "frames written past the request");
        for (size_t i = 0; i < nGot; ++i, ++nFrames) {
            Check(nFrames < nExpected, "more frames than the input or the data chunk holds");
            CheckMix(pData + cbData0 + nFrames * format.cbFrame, format, &stereo[2 * i]);
        }
        if (nGot < nWanted) {
            Check(reader.ReadFrames(stereo.data(), nWanted) == 0, "frames after the stream ended");
            break;
        }
    }
    Check(nFrames == nExpected, "the stream did not end where the input or the data chunk does");
    Check(reader.FramesRead() == nFrames, "FramesRead differs from the frames read");
    Check(reader.Truncated() == (reader.LengthKnown() && nFrames < reader.ClaimedFrames()), "Truncated says otherwise");
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t cbData)
{
    CheckReader(pData, cbData, true);
    CheckReader(pData, cbData, false);
    return 0;
}
