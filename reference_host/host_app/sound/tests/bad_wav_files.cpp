#include "reference_host/host_app/sound/tests/bad_wav_files.h"

#include <string.h>

namespace {

// A fmt body with one 16-bit field at nOffset replaced.
Bytes FmtWith(const FmtFields& fields, size_t nOffset, uint16_t nValue)
{
    Bytes body = FmtBody(fields);
    body[nOffset] = static_cast<uint8_t>(nValue);
    body[nOffset + 1] = static_cast<uint8_t>(nValue >> 8);
    return body;
}

Bytes WithFmt(const Bytes& fmtBody)
{
    return RiffWave({Chunk("fmt ", fmtBody), Chunk("data", Bytes(64, 0))});
}

}

std::vector<BadFileCase> BadWavFiles()
{
    const FmtFields pcm16;
    const FmtFields extensible{1, 2, 48000, 24, true};
    const Bytes fmt = Chunk("fmt ", FmtBody(pcm16));
    const Bytes data = Chunk("data", Bytes(16, 0));
    const Bytes good = RiffWave({fmt, data});
    Bytes text(good.size(), 'x');
    Bytes riffAvi = good;
    memcpy(&riffAvi[8], "AVI ", 4);
    Bytes rifxAvi = WavFile({1, 2, 8000, 16, false, 0, 0, true}, Bytes(16, 0));
    memcpy(&rifxAvi[8], "AVI ", 4);
    Bytes emptyThenList = RiffWave({fmt, Chunk("data", {}), Chunk("LIST", Bytes(64, 'x'))});
    // Only the RIFX header's size, read big-endian, says this data chunk
    // is really empty and not a streamed one that runs to the end.
    const FmtFields rifx16{1, 2, 8000, 16, false, 0, 0, true};
    Bytes rifxEmptyThenList = RiffWave(
        {Chunk("fmt ", FmtBody(rifx16), 16, true), Chunk("data", {}, 0, true), Chunk("LIST", Bytes(64, 'x'), 64, true)},
        true);
    Bytes unknownSubformat = FmtBody(extensible);
    unknownSubformat[30] ^= 0xFF;
    Bytes shortExtension = FmtBody(extensible);
    shortExtension.resize(30);
    Bytes cutInsideFmt = RiffWave({fmt});
    cutInsideFmt.resize(cutInsideFmt.size() - 6);
    Bytes cutInsideHeader = RiffWave({fmt});
    cutInsideHeader.insert(cutInsideHeader.end(), {'d', 'a', 't'});
    return {
        {"empty", {}, "empty file"},
        {"text", text, "not a RIFF/WAVE file"},
        {"RIFF of another form", riffAvi, "not a RIFF/WAVE file"},
        {"RIFX of another form", rifxAvi, "not a RIFF/WAVE file"},
        {"shorter than a RIFF header",
         {'R', 'I', 'F', 'F', 0, 0},
         "truncated header: the file ends inside the RIFF header"},
        {"shorter than a RIFX header", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A'}, "ends inside the RIFF header"},
        {"shorter than a header, of another kind", {'R', 'I', 'F', 'Z'}, "not a RIFF/WAVE file"},
        {"nothing after the form", RiffWave({}), "no fmt chunk"},
        {"no data chunk", RiffWave({fmt, Chunk("LIST", {1, 2})}), "no data chunk"},
        {"data before fmt", RiffWave({data, fmt}), "no fmt chunk before the data chunk"},
        {"data without fmt", RiffWave({data}), "no fmt chunk before the data chunk"},
        {"two fmt chunks", RiffWave({fmt, fmt, data}), "two fmt chunks"},
        {"fmt too short", RiffWave({Chunk("fmt ", Bytes(14, 0)), data}),
         "inconsistent header: fmt chunk of 14 bytes, 16 at least"},
        {"fmt implausibly long", RiffWave({Chunk("fmt ", FmtBody(pcm16), 100000), data}),
         "fmt chunk of 100000 bytes, 1024 at most"},
        {"ends inside fmt", cutInsideFmt, "truncated header: the file ends inside the fmt chunk"},
        {"ends inside a chunk header", cutInsideHeader, "ends inside a chunk header"},
        {"ends inside another chunk", RiffWave({fmt, Chunk("LIST", {1, 2}, 5000)}), "ends inside the 'LIST' chunk"},
        {"ends inside a chunk of an unprintable name", RiffWave({fmt, Chunk("\x01\n\x7FZ", {1, 2}, 5000)}),
         "ends inside the '???Z' chunk"},
        {"ADPCM", WithFmt(FmtWith(pcm16, 0, 2)),
         "unsupported encoding: format tag 2 (only integer PCM, float, mu-law and A-law are supported)"},
        {"0-bit PCM", WithFmt(FmtWith(pcm16, 14, 0)), "unsupported encoding: 0-bit integer PCM"},
        {"72-bit PCM", WithFmt(FmtBody({1, 1, 48000, 72, false})), "unsupported encoding: 72-bit integer PCM"},
        {"16-bit float", WithFmt(FmtBody({3, 2, 48000, 16, false})), "unsupported encoding: 16-bit float"},
        {"16-bit mu-law", WithFmt(FmtBody({7, 1, 8000, 16, false})), "unsupported encoding: 16-bit mu-law"},
        {"4-bit A-law", WithFmt(FmtBody({6, 1, 8000, 4, false})), "unsupported encoding: 4-bit A-law"},
        {"extensible of another subformat", WithFmt(unknownSubformat), "unsupported encoding: WAVE_FORMAT_EXTENSIBLE"},
        {"extensible without its extension", WithFmt(shortExtension), "without its 22-byte extension"},
        {"extensible with 0 valid bits", WithFmt(FmtWith(extensible, 18, 0)), "0 valid bits in 24-bit samples"},
        {"extensible with more valid bits than bits", WithFmt(FmtWith(extensible, 18, 32)), "32 valid bits"},
        {"no channels", WithFmt(FmtWith(pcm16, 2, 0)), "inconsistent header: 0 channels"},
        {"sample rate 0", WithFmt(FmtBody({1, 2, 0, 16, false})), "inconsistent header: sample rate 0"},
        {"block align", WithFmt(FmtWith(pcm16, 12, 6)), "inconsistent header: block align 6, expected 4"},
        {"24-bit samples in 4-byte containers", WithFmt(FmtWith({1, 2, 48000, 24, false}, 12, 8)),
         "inconsistent header: block align 8, expected 6"},
        {"empty data chunk", RiffWave({fmt, Chunk("data", {})}), "no samples: the data chunk is empty"},
        {"empty data chunk, other chunks after it", emptyThenList, "no samples"},
        {"RIFX, empty data chunk, other chunks after it", rifxEmptyThenList, "no samples: the data chunk is empty"},
        {"data chunk smaller than a frame", RiffWave({fmt, Chunk("data", {1, 2, 3})}),
         "no samples: the data chunk holds 3 bytes, less than a frame of 4"},
    };
}
