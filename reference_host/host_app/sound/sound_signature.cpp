/*
 * Names a file's format by comparing its first bytes with a table of signatures, and tries the
 * MPEG frame header only when no entry fits. The names returned are string literals, so a caller
 * never frees them.
 */
#include "reference_host/host_app/sound/sound_signature.h"

#include <string.h>

namespace {

struct Signature {
    // '?' stands for any byte.
    const char* pszBytes;
    const char* pszFormat;
};

const Signature kSignatures[] = {
    {"fLaC", "a FLAC file"},
    {"OggS", "an Ogg file"},
    {"ID3", "an MP3 file"},
    {"FORM????AIFF", "an AIFF file"},
    {"FORM????AIFC", "an AIFF-C file"},
    {"RF64????WAVE", "an RF64 file (a WAV with 64-bit sizes)"},
    {"riff", "a Wave64 file"},
    {"caff", "a CAF file"},
    {".snd", "an AU file"},
    {"????ftyp", "an MP4 file"},
    {"wvpk", "a WavPack file"},
};

bool Matches(const uint8_t* pHead, size_t cbHead, const char* pszBytes)
{
    const size_t cbSignature = strlen(pszBytes);
    // A head cut short is no match, even if the bytes it has agree: "fLa" is not FLAC.
    if (cbHead < cbSignature)
        return false;
    for (size_t i = 0; i < cbSignature; ++i)
        if (pszBytes[i] != '?' && pHead[i] != static_cast<uint8_t>(pszBytes[i]))
            return false;
    return true;
}

// An MPEG audio frame begins with eleven set bits, then the version (01 is
// reserved) and the layer, which is 00 in AAC's ADTS frames.
const char* MpegAudioFormat(const uint8_t* pHead, size_t cbHead)
{
    // In 0xFF 0xFB the version bits are 11 and the layer bits 01, so it is named MP3; 0xFF 0xF1
    // has layer 00 and is named AAC.
    if (cbHead < 2 || pHead[0] != 0xFF || (pHead[1] & 0xE0) != 0xE0 || (pHead[1] >> 3 & 3) == 1)
        return nullptr;
    return (pHead[1] >> 1 & 3) == 0 ? "an AAC file" : "an MP3 file";
}

}

const char* OtherSoundFormat(const uint8_t* pHead, size_t cbHead)
{
    for (const Signature& signature : kSignatures)
        if (Matches(pHead, cbHead, signature.pszBytes))
            return signature.pszFormat;
    // Comes last because it rests on so few bits: a head with "ftyp" at offset 4 is an MP4 file
    // even if it starts with 0xFF.
    return MpegAudioFormat(pHead, cbHead);
}
