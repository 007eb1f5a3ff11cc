// A sound of any number of channels as the host's two: mono on both sides,
// stereo as it is, and more channels mixed down by where their speakers
// are.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_CHANNEL_MIX_H
#define REFERENCE_HOST_HOST_APP_SOUND_CHANNEL_MIX_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

enum class ChannelSide : uint8_t { kLeft, kRight, kBoth, kNeither };

// The side of each of nChannels channels, into pSides. Beyond two, nMask
// places them as WAVE_FORMAT_EXTENSIBLE's speaker bits do, one set bit per
// channel in order: a left or right speaker on its side, a centre one on
// both and the low-frequency one on neither; a channel it does not place
// goes left and right in turn, the first to the left.
void PlaceChannels(uint32_t nMask, uint16_t nChannels, ChannelSide* pSides);

class StereoMix {
public:
    StereoMix() = default;
    StereoMix(uint32_t nMask, uint16_t nChannels);

    // One frame's samples into left and right: each side the mean of the
    // channels on it, a side that has none the other's.
    void Mix(const int32_t* pChannels, int32_t* pStereo) const;

private:
    std::vector<ChannelSide> m_sides;
    int64_t m_nOnLeft = 0;
    int64_t m_nOnRight = 0;
};

#endif
