/*
 * Feeds the WAV reader files built in memory and checks the frames it decodes or the error it
 * gives. ReadAll opens a file, reads it to the end in pieces of a chosen size and gathers
 * everything into one ReadResult, which the tests then compare. The cases run from good files in
 * each encoding, through odd but playable ones and short data chunks, to bad headers and every
 * shorter prefix of a file.
 */
#include "wav_reader.h"

#include "wav_bytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string.h>
#include <string>

namespace {

// Everything a reader makes of a file held in memory.
struct ReadResult {
    // If this stays false, only error has been filled in and the fields below keep their initial
    // values.
    bool bOpened = false;
    std::string error;
    WavFormat format;
    std::vector<int32_t> stereo;
    bool bTruncated = false;
    uint64_t nClaimedFrames = 0;
};

ReadResult ReadAll(const Bytes& file, size_t nFramesPerRead = 1000)
{
    // A copy of exactly the file's size, so a read past its end is a fault
    // the sanitizers see.
    const Bytes exact(file);
    MemorySource source(exact.data(), exact.size());
    WavReader reader(source, exact.size());
    ReadResult result;
    result.bOpened = reader.Open(result.error);
    if (!result.bOpened)
        return result;
    result.format = reader.Format();
    result.nClaimedFrames = reader.ClaimedFrames();
    // A frame is always two values, left and right, even when the file is mono.
    std::vector<int32_t> buffer(2 * nFramesPerRead);
    // A read of 0 frames ends the loop, so nFramesPerRead must not be 0. The last read may fill
    // only part of the buffer, and just that part is kept.
    while (const size_t nFrames = reader.ReadFrames(buffer.data(), nFramesPerRead))
        result.stereo.insert(result.stereo.end(), buffer.begin(), buffer.begin() + 2 * nFrames);
    result.bTruncated = reader.Truncated();
    EXPECT_EQ(reader.FramesRead(), result.stereo.size() / 2);
    return result;
}

struct EncodingCase {
    const char* pszName;
    FmtFields fields;
    Bytes samples;
    std::vector<int32_t> expectedStereo;
    SampleEncoding expectedEncoding;
};

// Stores the bit patterns of the floats low byte first, so NaN and values beyond 1 reach the
// reader unchanged.
Bytes FloatBytes(std::initializer_list<float> values)
{
    Bytes bytes;
    for (float fValue : values) {
        uint32_t nBits;
        memcpy(&nBits, &fValue, sizeof nBits);
        AppendLe32(bytes, nBits);
    }
    return bytes;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Full scale of every encoding is +-2^31; mono comes out twice.
const EncodingCase kEncodingCases[] = {
    {"unsigned 8-bit stereo", {1, 2, 8000, 8, false}, {0x00, 0xFF, 0x80, 0x81},
     {INT32_MIN, 127 << 24, 0, 1 << 24}, SampleEncoding::kUnsigned8},
    {"16-bit mono", {1, 1, 44100, 16, false}, {0x00, 0x80, 0xFF, 0x7F, 0xFF, 0xFF},
     {INT32_MIN, INT32_MIN, 32767 << 16, 32767 << 16, -(1 << 16), -(1 << 16)}, SampleEncoding::kSigned16},
    {"24-bit stereo", {1, 2, 96000, 24, false}, {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F},
     {INT32_MIN, 0x7FFFFF00}, SampleEncoding::kSigned24},
    {"32-bit stereo", {1, 2, 192000, 32, false}, {0x01, 0x00, 0x00, 0x80, 0x78, 0x56, 0x34, 0x12},
     {INT32_MIN + 1, 0x12345678}, SampleEncoding::kSigned32},
    {"float stereo, clamped, NaN as 0", {3, 2, 48000, 32, false},
     FloatBytes({0.5f, -0.25f, 1.0f, -1.0f, 2.0f, -3.0f, kNaN, 0.0f}),
     {1 << 30, -(1 << 29), INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, 0, 0}, SampleEncoding::kFloat32},
    {"extensible 24-bit mono", {1, 1, 22050, 24, true}, {0x00, 0x00, 0xC0},
     {-(1 << 30), -(1 << 30)}, SampleEncoding::kSigned24},
    {"extensible float mono", {3, 1, 11025, 32, true}, FloatBytes({-0.5f}),
     {-(1 << 30), -(1 << 30)}, SampleEncoding::kFloat32},
};

TEST(WavReaderTest, DecodesEveryEncodingIntoTheHostScale)
{
    for (const EncodingCase& c : kEncodingCases) {
        SCOPED_TRACE(c.pszName);
        const ReadResult result = ReadAll(WavFile(c.fields, c.samples));
        ASSERT_TRUE(result.bOpened) << result.error;
        // For the extensible cases the encoding has to come from the subformat, as the format tag
        // itself only says that there is one.
        EXPECT_EQ(result.format.encoding, c.expectedEncoding);
        EXPECT_EQ(result.format.nChannels, c.fields.nChannels);
        EXPECT_EQ(result.format.nSampleRate, c.fields.nSampleRate);
        // Samples are moved up to fill 32 bits: the 8-bit 0xFF is 127 above silence and becomes
        // 127 << 24, the 24-bit 0x7FFFFF becomes 0x7FFFFF00, and the float 0.5 becomes 1 << 30.
        EXPECT_EQ(result.stereo, c.expectedStereo);
        EXPECT_FALSE(result.bTruncated);
    }
}

TEST(WavReaderTest, SkipsOtherChunksAndTheirPadByte)
{
    const FmtFields fields;
    // LIST and fact have odd sizes and so carry a pad byte. A reader that did not skip it would
    // look for the next header one byte early.
    const Bytes file = RiffWave({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", FmtBody(fields)), Chunk("fact", {9}),
                                 Chunk("data", {0x01, 0x00, 0x02, 0x00}), Chunk("LIST", {7, 7})});
    const ReadResult result = ReadAll(file);
    ASSERT_TRUE(result.bOpened) << result.error;
    // The four data bytes are one 16-bit stereo frame, left 1 and right 2; the LIST chunk after
    // them adds nothing.
    EXPECT_EQ(result.stereo, (std::vector<int32_t>{1 << 16, 2 << 16}));
}

// A chunk of odd size as writers often leave it at the end of a file: without its pad byte.
Bytes Unpadded(const char* pszId, const Bytes& body)
{
    Bytes chunk = Chunk(pszId, body);
    // Keeps the 8 header bytes and the body, which drops the pad byte of an odd body and changes
    // nothing for an even one.
    chunk.resize(8 + body.size());
    return chunk;
}

// Files a strict reader would refuse that are fine: they play every frame.
TEST(WavReaderTest, PlaysStreamedSizesAndOddChunksWithoutTheirPadAtTheEnd)
{
    const FmtFields stereo16{1, 2, 8000, 16, false};
    const FmtFields mono8{1, 1, 8000, 8, false};
    const Bytes samples16 = SineSamples(stereo16, 440.0, 0.5, 301);
    // 301 frames of one byte each give the data chunk the odd size that the third case needs.
    const Bytes samples8 = SineSamples(mono8, 440.0, 0.5, 301);
    const Bytes fmt16 = Chunk("fmt ", FmtBody(stereo16));
    Bytes streamed = RiffWave({fmt16, Chunk("data", samples16, 0xFFFFFFFF)});
    // Bytes 4 to 7 are the RIFF size, which a program that streams its output cannot know in
    // advance either.
    streamed[4] = streamed[5] = streamed[6] = streamed[7] = 0xFF;
    Bytes streamedPartFrame = RiffWave({Chunk("LIST", {1, 2, 3}), fmt16, Chunk("data", samples16, 0xFFFFFFFF)});
    // The data is now 301 * 4 + 1 = 1205 bytes, and the last byte belongs to no whole frame.
    streamedPartFrame.push_back(0x12);
    const struct {
        const char* pszName;
        Bytes file;
        Bytes samples;
    } kCases[] = {
        {"data size 0xFFFFFFFF, to the end of the file", streamed, samples16},
        {"data size 0xFFFFFFFF, a part frame at the end", streamedPartFrame, samples16},
        {"odd data chunk without its pad byte", RiffWave({Chunk("fmt ", FmtBody(mono8)), Unpadded("data", samples8)}),
         samples8},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const ReadResult result = ReadAll(c.file, 64);
        ASSERT_TRUE(result.bOpened) << result.error;
        // For the streamed files this count has to come from the bytes present, since the size
        // field would give over a billion frames.
        EXPECT_EQ(result.nClaimedFrames, 301u);
        EXPECT_EQ(result.stereo.size(), 2u * 301);
        EXPECT_FALSE(result.bTruncated);
        // The same samples in a file with true sizes serve as the reference. The channel count is
        // enough to tell the two formats apart.
        const ReadResult expected = ReadAll(WavFile(result.format.nChannels == 2 ? stereo16 : mono8, c.samples));
        EXPECT_EQ(result.stereo, expected.stereo);
    }
    // A file whose last chunk lacks its pad byte is not cut short: it just has no data.
    const ReadResult noData = ReadAll(RiffWave({fmt16, Unpadded("LIST", {1, 2, 3})}));
    EXPECT_EQ(noData.error, "no data chunk");
}

TEST(WavReaderTest, StreamsTheSameFramesWhateverTheReadSize)
{
    const FmtFields fields{1, 2, 8000, 16, false};
    const Bytes file = WavFile(fields, SineSamples(fields, 440.0, 0.5, 1001));
    // One read of 2000 frames takes in the whole file and is the reference for the smaller reads.
    const std::vector<int32_t> whole = ReadAll(file, 2000).stereo;
    ASSERT_EQ(whole.size(), 2002u);
    // 7 divides 1001 evenly, 1000 leaves a single frame for the second read, and 1001 takes
    // exactly all of them.
    for (size_t nPerRead : {1, 7, 1000, 1001})
        EXPECT_EQ(ReadAll(file, nPerRead).stereo, whole) << nPerRead << " frames per read";
}

TEST(WavReaderTest, PlaysWhatATruncatedDataChunkHoldsAndSaysSo)
{
    const FmtFields fields{1, 2, 8000, 16, false};
    // Ten and a half frames where the header claims a hundred.
    Bytes samples = SineSamples(fields, 100.0, 0.5, 11);
    // 11 frames are 44 bytes; without the last 2, the 42 left hold ten whole frames and half of
    // another.
    samples.resize(samples.size() - 2);
    const Bytes file = RiffWave({Chunk("fmt ", FmtBody(fields)), Chunk("data", samples, 400)});
    const ReadResult result = ReadAll(file, 4);
    ASSERT_TRUE(result.bOpened) << result.error;
    // Ten frames of two values; the half frame is dropped.
    EXPECT_EQ(result.stereo.size(), 20u);
    EXPECT_TRUE(result.bTruncated);
    // The claim is kept as the header states it: 400 bytes / 4 = 100 frames.
    EXPECT_EQ(result.nClaimedFrames, 100u);
}

TEST(WavReaderTest, IgnoresBytesAfterTheClaimedFrames)
{
    const FmtFields fields{1, 1, 8000, 16, false};
    // The chunk claims 3 of its 5 bytes, which is one 2-byte frame and a spare byte. The sample
    // 0x0100 becomes 1 << 24 and, being mono, comes out twice.
    const Bytes file = RiffWave({Chunk("fmt ", FmtBody(fields)), Chunk("data", {0x00, 0x01, 0x00, 0x02, 0x00}, 3)});
    const ReadResult result = ReadAll(file);
    ASSERT_TRUE(result.bOpened) << result.error;
    EXPECT_EQ(result.stereo, (std::vector<int32_t>{1 << 24, 1 << 24}));
    // Nothing that was claimed is missing, so the spare byte does not count as truncation.
    EXPECT_FALSE(result.bTruncated);
}

// A fmt body with one 16-bit field at nOffset replaced.
Bytes FmtWith(const FmtFields& fields, size_t nOffset, uint16_t nValue)
{
    // Offsets follow the layout FmtBody writes: 0 format tag, 2 channels, 8 byte rate, 12 block
    // align and 18 valid bits. The byte rate has 32 bits, so only its low half changes: 192000
    // becomes 131072 + 1000 = 132072.
    Bytes body = FmtBody(fields);
    body[nOffset] = static_cast<uint8_t>(nValue);
    body[nOffset + 1] = static_cast<uint8_t>(nValue >> 8);
    return body;
}

Bytes WithFmt(const Bytes& fmtBody)
{
    // The data chunk is in order, so an error can only come from the fmt body.
    return RiffWave({Chunk("fmt ", fmtBody), Chunk("data", Bytes(64, 0))});
}

struct BadFileCase {
    const char* pszName;
    Bytes file;
    // A part of the message, not all of it; the test searches for it in the reader's error.
    const char* pszError;
};

std::vector<BadFileCase> BadFiles()
{
    const FmtFields pcm16;
    const FmtFields extensible{1, 2, 48000, 24, true};
    const Bytes fmt = Chunk("fmt ", FmtBody(pcm16));
    const Bytes data = Chunk("data", Bytes(16, 0));
    const Bytes good = RiffWave({fmt, data});
    // As long as the good file, so it is refused for its contents and not for its length.
    Bytes text(good.size(), 'x');
    Bytes riffAvi = good;
    // The form type follows the RIFF id and size, at bytes 8 to 11.
    memcpy(&riffAvi[8], "AVI ", 4);
    Bytes unknownSubformat = FmtBody(extensible);
    // Byte 30 is in the tail behind the subformat's tag, so the tag still names PCM but the
    // subformat as a whole is unknown.
    unknownSubformat[30] ^= 0xFF;
    Bytes shortExtension = FmtBody(extensible);
    // 30 bytes cover the plain fields but not the whole extension, which would end at byte 40.
    shortExtension.resize(30);
    Bytes cutInsideFmt = RiffWave({fmt});
    // The file ends with the 16-byte fmt body, so this leaves 10 bytes of it.
    cutInsideFmt.resize(cutInsideFmt.size() - 6);
    Bytes cutInsideHeader = RiffWave({fmt});
    // Three of the 8 bytes that a chunk header needs.
    cutInsideHeader.insert(cutInsideHeader.end(), {'d', 'a', 't'});
    // Some cases also fix which complaint comes first: a fmt chunk that claims 100000 bytes runs
    // past the end of the file too, but must be refused for its size.
    return {
        {"empty", {}, "empty file"},
        {"text", text, "not a RIFF/WAVE file"},
        {"RIFF of another form", riffAvi, "not a RIFF/WAVE file"},
        {"shorter than a RIFF header", {'R', 'I', 'F', 'F', 0, 0}, "not a RIFF/WAVE file"},
        {"nothing after the form", RiffWave({}), "no fmt chunk"},
        {"no data chunk", RiffWave({fmt, Chunk("LIST", {1, 2})}), "no data chunk"},
        {"data before fmt", RiffWave({data, fmt}), "data chunk before the fmt chunk"},
        {"two fmt chunks", RiffWave({fmt, fmt, data}), "two fmt chunks"},
        {"fmt too short", RiffWave({Chunk("fmt ", Bytes(14, 0)), data}), "fmt chunk of 14 bytes"},
        {"fmt implausibly long", RiffWave({Chunk("fmt ", FmtBody(pcm16), 100000), data}),
         "fmt chunk of 100000 bytes"},
        {"ends inside fmt", cutInsideFmt, "ends inside the fmt chunk"},
        {"ends inside a chunk header", cutInsideHeader, "ends inside a chunk header"},
        {"ends inside another chunk", RiffWave({fmt, Chunk("LIST", {1, 2}, 5000)}), "ends inside the 'LIST' chunk"},
        {"ADPCM", WithFmt(FmtWith(pcm16, 0, 2)), "unsupported encoding: format tag 2"},
        {"12-bit PCM", WithFmt(FmtBody({1, 2, 48000, 12, false})), "unsupported encoding: 12-bit integer PCM"},
        {"64-bit float", WithFmt(FmtBody({3, 2, 48000, 64, false})), "unsupported encoding: 64-bit float"},
        {"extensible of another subformat", WithFmt(unknownSubformat), "unsupported encoding: WAVE_FORMAT_EXTENSIBLE"},
        {"extensible without its extension", WithFmt(shortExtension), "without its 22-byte extension"},
        {"extensible with 0 valid bits", WithFmt(FmtWith(extensible, 18, 0)), "0 valid bits in 24-bit samples"},
        {"extensible with more valid bits than bits", WithFmt(FmtWith(extensible, 18, 32)), "32 valid bits"},
        {"three channels", WithFmt(FmtBody({1, 3, 48000, 16, false})), "3 channels: only mono and stereo"},
        {"no channels", WithFmt(FmtWith(pcm16, 2, 0)), "inconsistent header: 0 channels"},
        {"sample rate 0", WithFmt(FmtBody({1, 2, 0, 16, false})), "inconsistent header: sample rate 0"},
        {"block align", WithFmt(FmtWith(pcm16, 12, 6)), "inconsistent header: block align 6, expected 4"},
        {"byte rate", WithFmt(FmtWith(pcm16, 8, 1000)), "inconsistent header: byte rate 132072, expected 192000"},
        {"empty data chunk", RiffWave({fmt, Chunk("data", {})}), "no samples"},
        {"data chunk smaller than a frame", RiffWave({fmt, Chunk("data", {1, 2, 3})}), "no samples"},
    };
}

TEST(WavReaderTest, NamesWhatIsWrongWithABadFile)
{
    for (const BadFileCase& c : BadFiles()) {
        SCOPED_TRACE(c.pszName);
        const ReadResult result = ReadAll(c.file);
        EXPECT_FALSE(result.bOpened);
        EXPECT_NE(result.error.find(c.pszError), std::string::npos) << result.error;
    }
}

// Every prefix of a file gives an error or frames that fit in the prefix,
// and a short data chunk is always reported.
TEST(WavReaderTest, EveryPrefixOfAFileFailsCleanlyOrPlaysWhatItHolds)
{
    const FmtFields fields{1, 2, 8000, 24, true};
    const Bytes file = RiffWave({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", FmtBody(fields)),
                                 Chunk("data", SineSamples(fields, 50.0, 0.9, 9))});
    // The data is 9 frames of 6 bytes at the very end, with no pad byte. Before it come 12 bytes
    // of RIFF header, 12 of LIST, 48 of fmt and 8 of data header, 80 in all.
    const size_t cbHeader = file.size() - 9 * 6;
    const std::vector<int32_t> whole = ReadAll(file).stereo;
    // The full file is left out, which is why every prefix that opens must report truncation.
    for (size_t cbPrefix = 0; cbPrefix < file.size(); ++cbPrefix) {
        SCOPED_TRACE(cbPrefix);
        const ReadResult result = ReadAll(Bytes(file.begin(), file.begin() + cbPrefix), 4);
        if (cbPrefix < cbHeader) {
            EXPECT_FALSE(result.bOpened);
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        // A prefix of exactly 80 bytes opens too and plays no frames. Its data chunk claims 54
        // bytes, unlike an empty one, which is refused for having no samples.
        ASSERT_TRUE(result.bOpened) << result.error;
        EXPECT_TRUE(result.bTruncated);
        // Only whole frames count: a prefix of 95 bytes has 15 of data, which gives 2 frames and
        // so 4 values.
        const size_t nFrames = (cbPrefix - cbHeader) / 6;
        EXPECT_EQ(result.stereo, std::vector<int32_t>(whole.begin(), whole.begin() + 2 * nFrames));
    }
}

}
