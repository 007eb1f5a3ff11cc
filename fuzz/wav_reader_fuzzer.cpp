// Fuzzes the reference host's sound-file reader with the input as the whole
// file. Every input must give an error, or a format that holds together and
// a stream of the data chunk's frames, in order, that ends where the input
// or the chunk does. The input is its own allocation, so a read past it is
// AddressSanitizer's to see.
#include "byte_source.h"
#include "wav_reader.h"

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

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t cbData)
{
    CountingSource source(pData, cbData);
    WavReader reader(source, cbData);
    std::string error;
    if (!reader.Open(error)) {
        Check(!error.empty(), "Open failed without saying why");
        return 0;
    }
    const WavFormat& format = reader.Format();
    Check(format.nChannels == 1 || format.nChannels == 2, "a format of neither one nor two channels");
    Check(format.nSampleRate > 0, "a sample rate of 0");
    Check(format.cbFrame > 0 && format.cbFrame % format.nChannels == 0, "a frame that is no whole number of samples");
    Check(reader.ClaimedFrames() > 0, "an empty data chunk opened");
    Check(source.cbTaken <= cbData, "the header read past the input");

    const size_t cbData0 = source.cbTaken;
    const size_t cbSample = format.cbFrame / format.nChannels;
    const uint64_t nAvailable = (cbData - cbData0) / format.cbFrame;
    const uint64_t nExpected = reader.ClaimedFrames() < nAvailable ? reader.ClaimedFrames() : nAvailable;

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
            const uint8_t* pFrame = pData + cbData0 + nFrames * format.cbFrame;
            Check(stereo[2 * i] == DecodeSample(pFrame, format.encoding), "a left sample not from its place");
            const uint8_t* pRight = format.nChannels == 2 ? pFrame + cbSample : pFrame;
            Check(stereo[2 * i + 1] == DecodeSample(pRight, format.encoding), "a right sample not from its place");
        }
        if (nGot < nWanted) {
            Check(reader.ReadFrames(stereo.data(), nWanted) == 0, "frames after the stream ended");
            break;
        }
    }
    Check(nFrames == nExpected, "the stream did not end where the input or the data chunk does");
    Check(reader.FramesRead() == nFrames, "FramesRead differs from the frames read");
    Check(reader.Truncated() == (nFrames < reader.ClaimedFrames()), "Truncated says otherwise");
    return 0;
}
