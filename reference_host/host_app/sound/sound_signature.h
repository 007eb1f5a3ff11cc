// Sound files of other formats than RIFF/WAVE, known by their first bytes,
// and how to play one all the same.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_SOUND_SIGNATURE_H
#define REFERENCE_HOST_HOST_APP_SOUND_SOUND_SIGNATURE_H

#include <stddef.h>
#include <stdint.h>
#include <string>

// What the cbHead bytes at pHead begin, as "a FLAC file"; null when they
// begin no format known here. Every format is known by its first 12 bytes
// at most, the length of a RIFF header.
const char* OtherSoundFormat(const uint8_t* pHead, size_t cbHead);

// How to play soundFile, "-" for standard input, through sox or ffmpeg.
std::string ConversionHint(const std::string& soundFile);

#endif
