// The built-in signal: a steady major chord in both channels, under a tone
// sweeping up in the left channel and one sweeping down in the right, so
// the fold to mono shows both sweeps crossing.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_DEMO_SIGNAL_H
#define REFERENCE_HOST_HOST_APP_SOUND_DEMO_SIGNAL_H

#include "reference_host/host_app/sound/frame_source.h"

#include <stdint.h>

const uint32_t kDemoSampleRate = 44100;
const uint64_t kDemoFrames = 5 * kDemoSampleRate;

// Frame nFrame of the signal in the host's 32-bit scale.
void DemoFrame(uint64_t nFrame, int32_t& nLeft, int32_t& nRight);

class DemoSignal : public FrameSource {
public:
    size_t ReadFrames(int32_t* pStereo, size_t nFrames) override;

private:
    uint64_t m_nNextFrame = 0;
};

#endif
