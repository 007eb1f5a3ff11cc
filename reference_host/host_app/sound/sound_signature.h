// Sound files of other formats than RIFF/WAVE, known by their first bytes.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_SOUND_SIGNATURE_H
#define REFERENCE_HOST_HOST_APP_SOUND_SOUND_SIGNATURE_H

#include <stddef.h>
#include <stdint.h>

// What the cbHead bytes at pHead begin, as "a FLAC file"; null when they
// begin no format known here. Every format is known by its first 12 bytes
// at most, the length of a RIFF header.
const char* OtherSoundFormat(const uint8_t* pHead, size_t cbHead);

#endif
