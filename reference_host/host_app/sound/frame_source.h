// A stream of two-channel frames in the host's 32-bit sample format.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_FRAME_SOURCE_H
#define REFERENCE_HOST_HOST_APP_SOUND_FRAME_SOURCE_H

#include <stddef.h>
#include <stdint.h>

class FrameSource {
public:
    virtual ~FrameSource() = default;
    // Writes up to nFrames frames, left then right, to pStereo; fewer only
    // at the end of the stream.
    virtual size_t ReadFrames(int32_t* pStereo, size_t nFrames) = 0;
};

#endif
