/*
 * Feeds OtherSoundFormat the opening bytes of files, with no files on disk. One test expects an
 * exact name for each head, the other expects null for heads that are foreign, cut short or nearly
 * right. The heads differ in length, down to none at all, so the length checks are exercised too.
 */
#include "reference_host/host_app/sound/sound_signature.h"

#include "reference_host/host_app/sound/tests/wav_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A literal's bytes, NULs and all.
template <size_t cbText> Bytes Head(const char (&text)[cbText])
{
    // The array's size includes the literal's closing NUL, which is left off; strlen would stop at
    // the first NUL inside a head.
    return Bytes(text, text + cbText - 1);
}

TEST(SoundSignatureTest, NamesTheFormatsUsersMeet)
{
    // The MP4 literal is in two pieces because the f of "ftyp" is a hex digit and would be read as
    // part of the \x20 escape.
    const struct {
        Bytes head;
        const char* pszFormat;
    } kCases[] = {
        {Head("fLaC\0\0\0\x22\x10\0\x10\0"), "a FLAC file"},
        {Head("OggS\0\x02\0\0\0\0\0\0"), "an Ogg file"},
        {Head("ID3\x04\0\0\0\0\x01\x02"), "an MP3 file"},
        {{0xFF, 0xFB, 0x90, 0x64}, "an MP3 file"},
        {{0xFF, 0xF3, 0x40}, "an MP3 file"},
        // MPEG-2.5, whose frame sync is eleven bits, not twelve.
        {{0xFF, 0xE3, 0x18, 0xC4}, "an MP3 file"},
        {{0xFF, 0xF1, 0x50, 0x80}, "an AAC file"},
        {Head("FORM\0\0\x10\0AIFF"), "an AIFF file"},
        {Head("FORM\0\0\x10\0AIFC"), "an AIFF-C file"},
        {Head("RF64\xFF\xFF\xFF\xFFWAVE"), "an RF64 file (a WAV with 64-bit sizes)"},
        {Head("riff\x2E\x91\xCF\x11\xA5\xD6\x28\xDB"), "a Wave64 file"},
        {Head("caff\0\x01\0\0desc"), "a CAF file"},
        {Head(".snd\0\0\0\x18\xFF\xFF\xFF\xFF"), "an AU file"},
        {Head("\0\0\0\x20"
              "ftypM4A "),
         "an MP4 file"},
        {Head("wvpk\x20\0\0\0"), "a WavPack file"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszFormat);
        const char* pszFormat = OtherSoundFormat(c.head.data(), c.head.size());
        // Ends the test at the first head that gets no name, before the text is compared.
        ASSERT_NE(pszFormat, nullptr);
        EXPECT_STREQ(pszFormat, c.pszFormat);
    }
}

TEST(SoundSignatureTest, KnowsNothingElse)
{
    // RiffWave({}) is a bare RIFF/WAVE header of 12 bytes, which is not an "other" format. The two
    // FORM heads share their first eight bytes with AIFF and fail only in the type after them.
    const Bytes kCases[] = {
        RiffWave({}),
        Head("RIFX\0\0\0\x04WAVE"),
        Head("hello world\n"),
        Head("FORM\0\0\x10\0"
             "8SVX"),
        {},
        Head("fLa"),
        Head("FORM\0\0\x10\0AIF"),
        // A frame sync of the reserved MPEG version, ten set bits where a
        // sync has eleven, and a lone 0xFF.
        {0xFF, 0xEB, 0x90},
        {0xFF, 0xDB, 0x90},
        {0xFF},
    };
    for (const Bytes& head : kCases)
        EXPECT_EQ(OtherSoundFormat(head.data(), head.size()), nullptr) << std::string(head.begin(), head.end());
}

}
