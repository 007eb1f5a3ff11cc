// WAV files that the reader refuses, one of each fault it names, for its
// tests and for the check of the messages that name them.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_TESTS_BAD_WAV_FILES_H
#define REFERENCE_HOST_HOST_APP_SOUND_TESTS_BAD_WAV_FILES_H

#include "reference_host/host_app/sound/tests/wav_bytes.h"

#include <vector>

struct BadFileCase {
    const char* pszName;
    Bytes file;
    // What the reader says of it, or a part of that.
    const char* pszError;
};

std::vector<BadFileCase> BadWavFiles();

#endif
