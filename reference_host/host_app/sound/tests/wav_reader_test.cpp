#include "reference_host/host_app/sound/wav_reader.h"

#include "reference_host/host_app/sound/tests/bad_wav_files.h"
#include "reference_host/host_app/sound/tests/wav_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string.h>
#include <string>

namespace {

// Everything a reader makes of a file held in memory.
struct ReadResult {
    // When this is false, just error and bOtherFormat have been filled in; the fields from format
    // on keep their defaults.
    bool bOpened = false;
    std::string error;
    bool bOtherFormat = false;
    WavFormat format;
    std::string warning;
    // Left and right in turn, so two numbers a frame whatever the file's channel count.
    std::vector<int32_t> stereo;
    bool bTruncated = false;
    bool bLengthKnown = false;
    // Of use only when bLengthKnown is true: for a placeholder data size from a pipe the reader
    // sets its claim to UINT64_MAX.
    uint64_t nClaimedFrames = 0;
};

// Chooses whether the reader is told the input's size. The bytes delivered are the same either
// way.
enum class Input { kFile, kPipe };

// A file's size is known, a pipe's is not.
ReadResult ReadAll(const Bytes& file, size_t nFramesPerRead = 1000, Input input = Input::kFile)
{
    // A copy of exactly the file's size, so a read past its end is a fault
    // the sanitizers see.
    const Bytes exact(file);
    MemorySource source(exact.data(), exact.size());
    // The reader consults this size just to judge a placeholder data size and to work out the
    // length behind it, so files with real sizes should read alike from both inputs.
    WavReader reader(source, input == Input::kFile ? exact.size() : kUnknownSize);
    ReadResult result;
    result.bOpened = reader.Open(result.error);
    result.bOtherFormat = reader.OtherFormat();
    // A reader that failed to open may have no frame size yet, and ReadFrames divides by it, so
    // nothing may be read from here on.
    if (!result.bOpened)
        return result;
    result.format = reader.Format();
    result.warning = reader.Warning();
    result.bLengthKnown = reader.LengthKnown();
    result.nClaimedFrames = reader.ClaimedFrames();
    // Two numbers a frame, as the reader mixes down to stereo before it writes here.
    std::vector<int32_t> buffer(2 * nFramesPerRead);
    // The last block is usually shorter than the buffer, so only the 2 * nFrames numbers just
    // written are kept. A return of 0 is the end of the data; an nFramesPerRead of 0 would
    // therefore give an empty result.
    while (const size_t nFrames = reader.ReadFrames(buffer.data(), nFramesPerRead))
        result.stereo.insert(result.stereo.end(), buffer.begin(), buffer.begin() + 2 * nFrames);
    // Asked after the loop, because the reader finds out that data is missing only when a read
    // comes back short.
    result.bTruncated = reader.Truncated();
    // An EXPECT and not an ASSERT: gtest's ASSERT macros return without a value, which a function
    // with a result can't do.
    EXPECT_EQ(reader.FramesRead(), result.stereo.size() / 2);
    return result;
}

// One row of the table below: the header to write, the raw sample bytes after it, and what the
// reader must make of both.
struct EncodingCase {
    const char* pszName;
    FmtFields fields;
    Bytes samples;
    // Left and right in turn at 32-bit scale. A 16-bit sample sits in the top half, so 32767 is
    // expected as 32767 << 16. Samples wider than 32 bits lose their low bytes: the 40-bit EE 01
    // 02 03 84 becomes 0x84030201.
    std::vector<int32_t> expectedStereo;
    // Encoding, bytes per sample and whether big-endian. The bytes are those of the container:
    // 12-bit samples take 2, as (12 + 7) / 8 is 2.
    SampleFormat expectedSample;
};

// Float samples as a RIFF file stores them, lowest byte first: 0.5f is 0x3F000000 and becomes 00
// 00 00 3F. Rows for RIFX spell their bytes out, as this order would be wrong there.
Bytes FloatBytes(std::initializer_list<float> values)
{
    Bytes bytes;
    for (float fValue : values) {
        uint32_t nBits;
        // Copies the bit pattern; a cast would convert the value, turning 0.5f into 0.
        memcpy(&nBits, &fValue, sizeof nBits);
        AppendNumber(bytes, nBits, 4, false);
    }
    return bytes;
}

// NaN compares false with everything, so a clamp by comparisons alone doesn't catch it; the table
// wants it decoded as 0.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Short names to keep the table's rows readable.
const SampleEncoding kUnsigned = SampleEncoding::kUnsigned;
const SampleEncoding kSigned = SampleEncoding::kSigned;
const SampleEncoding kFloat = SampleEncoding::kFloat;

// Full scale of every encoding is +-2^31; mono comes out twice, more than
// two channels as each side's mean.
const EncodingCase kEncodingCases[] = {
    {"unsigned 8-bit stereo",
     {1, 2, 8000, 8, false},
     {0x00, 0xFF, 0x80, 0x81},
     {INT32_MIN, 127 << 24, 0, 1 << 24},
     {kUnsigned, 1, false}},
    {"16-bit mono",
     {1, 1, 44100, 16, false},
     {0x00, 0x80, 0xFF, 0x7F, 0xFF, 0xFF},
     {INT32_MIN, INT32_MIN, 32767 << 16, 32767 << 16, -(1 << 16), -(1 << 16)},
     {kSigned, 2, false}},
    {"24-bit stereo",
     {1, 2, 96000, 24, false},
     {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F},
     {INT32_MIN, 0x7FFFFF00},
     {kSigned, 3, false}},
    {"32-bit stereo",
     {1, 2, 192000, 32, false},
     {0x01, 0x00, 0x00, 0x80, 0x78, 0x56, 0x34, 0x12},
     {INT32_MIN + 1, 0x12345678},
     {kSigned, 4, false}},
    {"float stereo, clamped, NaN as 0",
     {3, 2, 48000, 32, false},
     FloatBytes({0.5f, -0.25f, 1.0f, -1.0f, 2.0f, -3.0f, kNaN, 0.0f}),
     {1 << 30, -(1 << 29), INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, 0, 0},
     {kFloat, 4, false}},
    {"extensible 24-bit mono",
     {1, 1, 22050, 24, true},
     {0x00, 0x00, 0xC0},
     {-(1 << 30), -(1 << 30)},
     {kSigned, 3, false}},
    {"extensible float mono",
     {3, 1, 11025, 32, true},
     FloatBytes({-0.5f}),
     {-(1 << 30), -(1 << 30)},
     {kFloat, 4, false}},
    {"64-bit float mono",
     {3, 1, 8000, 64, false},
     {0, 0, 0, 0, 0, 0, 0xD0, 0xBF},
     {-(1 << 29), -(1 << 29)},
     {kFloat, 8, false}},
    {"12-bit stereo in 16-bit containers",
     {1, 2, 8000, 12, false},
     {0x10, 0x80, 0xF0, 0x7F},
     {static_cast<int32_t>(0x80100000), 0x7FF00000},
     {kSigned, 2, false}},
    {"5-bit mono in bytes", {1, 1, 8000, 5, false}, {0x08}, {-(15 << 27), -(15 << 27)}, {kUnsigned, 1, false}},
    {"extensible, 20 valid bits in 24",
     {1, 1, 48000, 24, true, 20},
     {0xF0, 0xFF, 0x7F},
     {0x7FFFF000, 0x7FFFF000},
     {kSigned, 3, false}},
    {"40-bit stereo",
     {1, 2, 48000, 40, false},
     {0xEE, 0x01, 0x02, 0x03, 0x84, 0xEE, 0x00, 0x00, 0x00, 0x40},
     {static_cast<int32_t>(0x84030201), 1 << 30},
     {kSigned, 5, false}},
    {"extensible 64-bit mono, 60 valid bits",
     {1, 1, 48000, 64, true, 60},
     {0x10, 0, 0, 0, 0x78, 0x56, 0x34, 0x12},
     {0x12345678, 0x12345678},
     {kSigned, 8, false}},
    {"RIFX 16-bit stereo",
     {1, 2, 44100, 16, false, 0, 0, true},
     {0x80, 0x00, 0x12, 0x34},
     {INT32_MIN, 0x12340000},
     {kSigned, 2, true}},
    {"RIFX unsigned 8-bit mono", {1, 1, 8000, 8, false, 0, 0, true}, {0xC0}, {1 << 30, 1 << 30}, {kUnsigned, 1, true}},
    {"RIFX extensible 24-bit stereo",
     {1, 2, 48000, 24, true, 0, 0, true},
     {0x12, 0x34, 0x56, 0xC0, 0x00, 0x00},
     {0x12345600, -(1 << 30)},
     {kSigned, 3, true}},
    {"RIFX float mono",
     {3, 1, 48000, 32, false, 0, 0, true},
     {0xBF, 0x00, 0x00, 0x00},
     {-(1 << 30), -(1 << 30)},
     {kFloat, 4, true}},
    {"RIFX 64-bit float mono",
     {3, 1, 48000, 64, true, 0, 0, true},
     {0x3F, 0xE0, 0, 0, 0, 0, 0, 0},
     {1 << 30, 1 << 30},
     {kFloat, 8, true}},
    {"\xC2\xB5-law stereo",
     {7, 2, 8000, 8, false},
     {0x80, 0x00},
     {32124 << 16, -(32124 << 16)},
     {SampleEncoding::kMuLaw, 1, false}},
    {"A-law mono, extensible",
     {6, 1, 8000, 8, true},
     {0xAA},
     {32256 << 16, 32256 << 16},
     {SampleEncoding::kALaw, 1, false}},
    {"5.1 by its mask, the low frequency left out",
     {1, 6, 48000, 16, true, 0, 0x3F},
     {0x03, 0x00, 0x06, 0x00, 0x09, 0x00, 0xFF, 0x7F, 0x0C, 0x00, 0x0F, 0x00},
     {8 << 16, 10 << 16},
     {kSigned, 2, false}},
    {"three channels without a mask, left and right in turn",
     {1, 3, 8000, 16, false},
     {0x02, 0x00, 0x05, 0x00, 0x06, 0x00},
     {4 << 16, 5 << 16},
     {kSigned, 2, false}},
};

// The mixing rows can be checked by hand. In the 5.1 row the samples are 3, 6, 9, 32767, 12 and
// 15: left is (3 + 9 + 12) / 3 = 8, right is (6 + 9 + 15) / 3 = 10, and the loud 32767 is the low
// frequency channel, which would show at once if it were mixed in. Without a mask, 2, 5 and 6 give
// (2 + 6) / 2 = 4 on the left and 5 on the right.
TEST(WavReaderTest, DecodesEveryEncodingIntoTheHostScale)
{
    for (const EncodingCase& c : kEncodingCases) {
        SCOPED_TRACE(c.pszName);
        const ReadResult result = ReadAll(WavFile(c.fields, c.samples));
        // Ends the whole test, not just this row: the rows after one that doesn't open aren't run.
        ASSERT_TRUE(result.bOpened) << result.error;
        EXPECT_EQ(result.format.sample.encoding, c.expectedSample.encoding);
        EXPECT_EQ(result.format.sample.cbSample, c.expectedSample.cbSample);
        EXPECT_EQ(result.format.sample.bBigEndian, c.expectedSample.bBigEndian);
        EXPECT_EQ(result.format.nChannels, c.fields.nChannels);
        EXPECT_EQ(result.format.nSampleRate, c.fields.nSampleRate);
        // FmtBody derives the byte rate from the fields, so a warning here would be a false one.
        EXPECT_EQ(result.warning, "");
        EXPECT_EQ(result.stereo, c.expectedStereo);
        EXPECT_FALSE(result.bTruncated);
    }
}

// A RIFX file stores the subformat GUID's numbers big-endian, as all its
// numbers: it plays as its RIFF copy does, and so does the form sox writes,
// the tag alone big-endian.
TEST(WavReaderTest, ARifxSubformatIsReadInTheFilesByteOrder)
{
    // The RIFF header, the fmt chunk's own header, then the GUID's offset in the chunk body: byte
    // 44. It holds only while fmt is the first chunk.
    const size_t nGuidAt = 12 + 8 + 24;
    for (uint16_t nTag : {uint16_t{1}, uint16_t{3}}) {
        SCOPED_TRACE(nTag == 1 ? "integer PCM" : "float");
        FmtFields fields{nTag, 2, 44100, nTag == 1 ? uint16_t{24} : uint16_t{32}, true};
        const ReadResult riff = ReadAll(WavFile(fields, SineSamples(fields, 1000.0, 0.5, 500)));
        ASSERT_TRUE(riff.bOpened) << riff.error;
        // Turns the samples around as well as the header, so both files hold the same sound and
        // must decode to equal frames.
        fields.bBigEndian = true;
        Bytes rifx = WavFile(fields, SineSamples(fields, 1000.0, 0.5, 500));
        // As sox writes it, then with all three numbers big-endian.
        const ReadResult sox = ReadAll(rifx);
        // Read as big-endian numbers these are the tag, 0x0000 and 0x0010, which SubformatTag
        // accepts at its first check. The sox form starts 00 01 00 00 for PCM, which reads as
        // 0x00010000, is too large for a tag, and is matched by the second check instead.
        const uint8_t kBigEndianGuid[16] = {
            0x00, 0x00, 0x00, static_cast<uint8_t>(nTag), 0x00, 0x00, 0x00, 0x10, 0x80, 0x00, 0x00, 0xAA, 0x00,
            0x38, 0x9B, 0x71};
        std::copy(kBigEndianGuid, kBigEndianGuid + 16, rifx.begin() + nGuidAt);
        const ReadResult bigEndian = ReadAll(rifx);
        for (const ReadResult* pResult : {&sox, &bigEndian}) {
            ASSERT_TRUE(pResult->bOpened) << pResult->error;
            EXPECT_EQ(pResult->format.sample.encoding, riff.format.sample.encoding);
            EXPECT_EQ(pResult->stereo, riff.stereo);
        }
        // Another GUID is still another subformat.
        rifx[nGuidAt + 6] = 0x11;
        // The third number is now 0x1110, and the same bytes don't fit the sox form either, so
        // both checks must refuse it.
        EXPECT_FALSE(ReadAll(rifx).bOpened);
    }
}

TEST(WavReaderTest, SkipsOtherChunksAndTheirPadByte)
{
    const FmtFields fields;
    // LIST and fact have odd sizes, so a pad byte follows each. If one weren't skipped, the next
    // chunk header would be read a byte early and its name and size would be garbage. The LIST
    // after the data must not be heard.
    const Bytes file = RiffWave({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", FmtBody(fields)), Chunk("fact", {9}),
                                 Chunk("data", {0x01, 0x00, 0x02, 0x00}), Chunk("LIST", {7, 7})});
    const ReadResult result = ReadAll(file);
    ASSERT_TRUE(result.bOpened) << result.error;
    EXPECT_EQ(result.stereo, (std::vector<int32_t>{1 << 16, 2 << 16}));
}

// A chunk of odd size as writers often leave it at the end of a file: without its pad byte.
Bytes Unpadded(const char* pszId, const Bytes& body)
{
    // Chunk has added the pad byte; cutting back to the 8-byte header and the body removes it. An
    // even body is left as it was.
    Bytes chunk = Chunk(pszId, body);
    chunk.resize(8 + body.size());
    return chunk;
}

// A file as a writer to a pipe leaves it: the RIFF and data sizes are
// placeholders, and the data runs to the end of the input.
Bytes Streamed(const FmtFields& fields, const Bytes& samples, uint32_t cbPlaceholder)
{
    Bytes file = RiffWave({Chunk("fmt ", FmtBody(fields)), Chunk("data", samples, cbPlaceholder)});
    // 36 is "WAVE" (4), a fmt chunk with a 16-byte body (24) and the data chunk's header (8). The
    // extremes are kept as they are: 36 added to 0xFFFFFFFF would wrap round to 35.
    const uint32_t cbRiff = cbPlaceholder == 0 || cbPlaceholder == 0xFFFFFFFF ? cbPlaceholder : cbPlaceholder + 36;
    // Overwrites the size RiffWave wrote at bytes 4 to 7, lowest byte first, so this suits RIFF
    // files and not RIFX ones.
    for (int i = 0; i < 4; ++i)
        file[4 + i] = static_cast<uint8_t>(cbRiff >> 8 * i);
    return file;
}

// Files a strict reader would refuse that are fine: they play every frame,
// from a file or a pipe, and the length of a file is known before it ends.
TEST(WavReaderTest, PlaysStreamedSizesAndOddChunksWithoutTheirPadAtTheEnd)
{
    const FmtFields stereo16{1, 2, 8000, 16, false};
    const FmtFields mono8{1, 1, 8000, 8, false};
    const FmtFields stereo24{1, 2, 8000, 24, false};
    const Bytes samples16 = SineSamples(stereo16, 440.0, 0.5, 301);
    // 301 frames of one byte make an odd data chunk, which the case without a pad byte needs.
    const Bytes samples8 = SineSamples(mono8, 440.0, 0.5, 301);
    // Frames of 6 bytes don't divide sox's placeholder: 0x7FFFF000 leaves a remainder of 4, hence
    // the cut size 0x7FFFEFFC in the cases. The 4-byte frames divide it evenly.
    const Bytes samples24 = SineSamples(stereo24, 440.0, 0.5, 301);
    const Bytes fmt16 = Chunk("fmt ", FmtBody(stereo16));
    Bytes streamedPartFrame = RiffWave({Chunk("LIST", {1, 2, 3}), fmt16, Chunk("data", samples16, 0xFFFFFFFF)});
    // One byte more than 301 frames: 1205 / 4 is still 301, and the odd byte must neither play nor
    // count as truncation.
    streamedPartFrame.push_back(0x12);
    Bytes streamedFrameLessAByte = RiffWave({fmt16, Chunk("data", samples16, 0xFFFFFFFF)});
    // Three bytes, the longest tail that still isn't a 4-byte frame.
    streamedFrameLessAByte.insert(streamedFrameLessAByte.end(), {0x12, 0x34, 0x56});
    Bytes zeroDataOnly = Streamed(stereo16, samples16, 0);
    // The RIFF size now covers just the header. Since 36 + 8 isn't the file's size, the reader
    // takes the data size of 0 as a placeholder and not as an empty chunk.
    zeroDataOnly[4] = 36;
    const struct {
        const char* pszName;
        Bytes file;
        // A reference to one of the locals above, which outlive the table.
        const FmtFields& fields;
        Bytes samples;
        // Whether the data size is a placeholder, which leaves the length unknown when it comes
        // from a pipe.
        bool bStreamed;
    } kCases[] = {
        {"data size 0xFFFFFFFF", Streamed(stereo16, samples16, 0xFFFFFFFF), stereo16, samples16, true},
        {"data size 0xFFFFFFFF, a part frame at the end", streamedPartFrame, stereo16, samples16, true},
        {"data size 0xFFFFFFFF, a frame less a byte at the end", streamedFrameLessAByte, stereo16, samples16, true},
        {"sox's data size 0x7FFFF000", Streamed(stereo16, samples16, 0x7FFFF000), stereo16, samples16, true},
        {"sox's data size cut to 6-byte frames", Streamed(stereo24, samples24, 0x7FFFEFFC), stereo24, samples24, true},
        {"0x7FFFF000 in 6-byte frames", Streamed(stereo24, samples24, 0x7FFFF000), stereo24, samples24, true},
        {"data and RIFF sizes 0", Streamed(stereo16, samples16, 0), stereo16, samples16, true},
        {"data size 0, RIFF size of the header alone", zeroDataOnly, stereo16, samples16, true},
        {"odd data chunk without its pad byte", RiffWave({Chunk("fmt ", FmtBody(mono8)), Unpadded("data", samples8)}),
         mono8, samples8, false},
    };
    for (const auto& c : kCases) {
        const std::vector<int32_t> expected = ReadAll(WavFile(c.fields, c.samples)).stereo;
        // Keeps the comparisons below from passing on two empty results.
        ASSERT_EQ(expected.size(), 2u * 301);
        for (Input input : {Input::kFile, Input::kPipe}) {
            SCOPED_TRACE(std::string(c.pszName) + (input == Input::kPipe ? ", from a pipe" : ", from a file"));
            // 301 frames in blocks of 64 are four full reads and one of 45, so the end falls
            // inside a block.
            const ReadResult result = ReadAll(c.file, 64, input);
            ASSERT_TRUE(result.bOpened) << result.error;
            const bool bLengthKnown = input == Input::kFile || !c.bStreamed;
            EXPECT_EQ(result.bLengthKnown, bLengthKnown);
            if (bLengthKnown) {
                EXPECT_EQ(result.nClaimedFrames, 301u);
            }
            EXPECT_EQ(result.stereo, expected);
            // A streamed file on a pipe is read until the input runs out; that is its normal end,
            // not a cut.
            EXPECT_FALSE(result.bTruncated);
        }
    }
    // A file whose last chunk lacks its pad byte is not cut short: it just has no data.
    const ReadResult noData = ReadAll(RiffWave({fmt16, Unpadded("LIST", {1, 2, 3})}));
    // The read of the absent pad byte gets nothing and is let pass; the next chunk header then
    // finds the end of the input. The wrong outcome would be a "truncated header" error.
    EXPECT_EQ(noData.error, "no data chunk");
}

TEST(WavReaderTest, StreamsTheSameFramesWhateverTheReadSize)
{
    const FmtFields fields{1, 2, 8000, 16, false};
    const Bytes file = WavFile(fields, SineSamples(fields, 440.0, 0.5, 1001));
    const std::vector<int32_t> whole = ReadAll(file, 2000).stereo;
    ASSERT_EQ(whole.size(), 2002u);
    // 1001 is 7 * 143, so 1, 7 and 1001 end exactly on a block and need one more call that returns
    // 0, while 1000 leaves a block of a single frame.
    for (size_t nPerRead : {1, 7, 1000, 1001})
        EXPECT_EQ(ReadAll(file, nPerRead).stereo, whole) << nPerRead << " frames per read";
}

TEST(WavReaderTest, PlaysWhatATruncatedDataChunkHoldsAndSaysSo)
{
    const FmtFields fields{1, 2, 8000, 16, false};
    // Ten and a half frames where the header claims a hundred; a pipe is
    // held to a real size as a file is.
    Bytes samples = SineSamples(fields, 100.0, 0.5, 11);
    // 11 frames are 44 bytes; 42 are left, ten frames and half of another.
    samples.resize(samples.size() - 2);
    const Bytes file = RiffWave({Chunk("fmt ", FmtBody(fields)), Chunk("data", samples, 400)});
    for (Input input : {Input::kFile, Input::kPipe}) {
        const ReadResult result = ReadAll(file, 4, input);
        ASSERT_TRUE(result.bOpened) << result.error;
        // Ten whole frames of two numbers; the half frame is dropped.
        EXPECT_EQ(result.stereo.size(), 20u);
        EXPECT_TRUE(result.bLengthKnown);
        EXPECT_TRUE(result.bTruncated);
        // The claim stays at 400 / 4 and isn't lowered to what was found, so a caller can tell how
        // much is missing.
        EXPECT_EQ(result.nClaimedFrames, 100u);
    }
}

// Some writers get the byte rate wrong; the data needs only the sample
// rate and the block align.
TEST(WavReaderTest, PlaysAWrongByteRateWithAWarning)
{
    const FmtFields fields{1, 2, 48000, 16, false};
    Bytes fmt = FmtBody(fields);
    // Bytes 8 to 11 of the body are the byte rate, lowest byte first: 0x000003E8 is 1000, where
    // 48000 * 4 = 192000 would be right.
    fmt[8] = 0xE8;
    fmt[9] = 0x03;
    fmt[10] = fmt[11] = 0;
    const Bytes samples = SineSamples(fields, 1000.0, 0.5, 100);
    const ReadResult result = ReadAll(RiffWave({Chunk("fmt ", fmt), Chunk("data", samples)}));
    ASSERT_TRUE(result.bOpened) << result.error;
    EXPECT_EQ(result.warning, "the header's byte rate is 1000, not 192000; playing 48000 Hz of 4-byte frames as its "
                              "sample rate and block align say");
    EXPECT_EQ(result.format.nSampleRate, 48000u);
    EXPECT_EQ(result.stereo, ReadAll(WavFile(fields, samples)).stereo);
}

TEST(WavReaderTest, IgnoresBytesAfterTheClaimedFrames)
{
    const FmtFields fields{1, 1, 8000, 16, false};
    // The header claims 3 bytes, one 16-bit frame and a stray byte, though 5 follow. Only 00 01
    // may play: 0x0100 << 16 is 1 << 24, on both sides as the file is mono.
    const Bytes file = RiffWave({Chunk("fmt ", FmtBody(fields)), Chunk("data", {0x00, 0x01, 0x00, 0x02, 0x00}, 3)});
    const ReadResult result = ReadAll(file);
    ASSERT_TRUE(result.bOpened) << result.error;
    EXPECT_EQ(result.stereo, (std::vector<int32_t>{1 << 24, 1 << 24}));
    EXPECT_FALSE(result.bTruncated);
}

TEST(WavReaderTest, NamesWhatIsWrongWithABadFile)
{
    for (const BadFileCase& c : BadWavFiles()) {
        SCOPED_TRACE(c.pszName);
        const ReadResult result = ReadAll(c.file);
        EXPECT_FALSE(result.bOpened);
        EXPECT_NE(result.error.find(c.pszError), std::string::npos) << result.error;
        EXPECT_FALSE(result.bOtherFormat);
    }
}

// A stream is no file: what it is called says so, and a pipe that ends at
// once (under Wine, one whose writer has not opened it yet) is not empty.
TEST(WavReaderTest, NamesAStreamThatEndsEarlyAsAStream)
{
    const FmtFields pcm16;
    Bytes cutInsideFmt = RiffWave({Chunk("fmt ", FmtBody(pcm16))});
    cutInsideFmt.resize(cutInsideFmt.size() - 6);
    const std::pair<Bytes, const char*> kCases[] = {
        {{}, "the stream ends before its first byte"},
        {{'R', 'I', 'F', 'F'}, "truncated header: the stream ends inside the RIFF header"},
        {cutInsideFmt, "truncated header: the stream ends inside the fmt chunk"},
    };
    for (const auto& c : kCases) {
        const ReadResult result = ReadAll(c.first, 1000, Input::kPipe);
        EXPECT_FALSE(result.bOpened);
        EXPECT_EQ(result.error, c.second);
    }
}

TEST(WavReaderTest, NamesASoundFileOfAnotherFormat)
{
    const std::string flac = "fLaC\0\0\0\x22";
    for (size_t cbFile : {flac.size(), size_t{4}, size_t{4000}}) {
        Bytes file(flac.begin(), flac.end());
        // With 4 bytes the reader gets the signature alone, less than a RIFF header, and must
        // still name the format, which it looks for before it checks for RIFF.
        file.resize(cbFile, 0x55);
        const ReadResult result = ReadAll(file);
        EXPECT_FALSE(result.bOpened);
        EXPECT_EQ(result.error, "a FLAC file, not RIFF/WAVE");
        EXPECT_TRUE(result.bOtherFormat);
    }
}

// Every prefix of a file gives an error or frames that fit in the prefix,
// and a short data chunk is always reported.
TEST(WavReaderTest, EveryPrefixOfAFileFailsCleanlyOrPlaysWhatItHolds)
{
    const FmtFields fields{1, 2, 8000, 24, true};
    const Bytes file = RiffWave(
        {Chunk("LIST", {1, 2, 3}), Chunk("fmt ", FmtBody(fields)), Chunk("data", SineSamples(fields, 50.0, 0.9, 9))});
    // Everything before the first sample: the nine frames of 6 bytes come last, and 54 is even, so
    // no pad byte follows them.
    const size_t cbHeader = file.size() - 9 * 6;
    const std::vector<int32_t> whole = ReadAll(file).stereo;
    // Stops short of the full size, as the complete file isn't truncated and would fail the check
    // below.
    for (size_t cbPrefix = 0; cbPrefix < file.size(); ++cbPrefix) {
        SCOPED_TRACE(cbPrefix);
        const ReadResult result = ReadAll(Bytes(file.begin(), file.begin() + cbPrefix), 4);
        if (cbPrefix < cbHeader) {
            EXPECT_FALSE(result.bOpened);
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        ASSERT_TRUE(result.bOpened) << result.error;
        // Holds even for a prefix that ends right after the data header: it opens, because the
        // chunk claims 54 bytes, and then gives no frames.
        EXPECT_TRUE(result.bTruncated);
        // Whole frames only: 13 bytes past the header are two frames and a stray byte, so the
        // first four numbers of whole are expected.
        const size_t nFrames = (cbPrefix - cbHeader) / 6;
        EXPECT_EQ(result.stereo, std::vector<int32_t>(whole.begin(), whole.begin() + 2 * nFrames));
    }
}

}
