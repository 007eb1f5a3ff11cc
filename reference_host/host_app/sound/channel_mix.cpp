/*
 * Works out which sides the channels belong to once, when a StereoMix is built, so that mixing a
 * frame is only a sum and a division per side. PlaceChannels fills the list of sides, the
 * constructor counts the channels on each side, and Mix divides by those counts. List and counts
 * must agree, so both are set together and not changed afterwards.
 */
#include "reference_host/host_app/sound/channel_mix.h"

namespace {

// WAVE_FORMAT_EXTENSIBLE's speakers by bit: front left, right, centre, low
// frequency, back left, right, front left and right of centre, back
// centre, side left, right, then the top ones: centre, front left, centre,
// right, back left, centre, right.
const ChannelSide kSpeakerSides[] = {
    ChannelSide::kLeft,  ChannelSide::kRight, ChannelSide::kBoth,  ChannelSide::kNeither, ChannelSide::kLeft,
    ChannelSide::kRight, ChannelSide::kLeft,  ChannelSide::kRight, ChannelSide::kBoth,    ChannelSide::kLeft,
    ChannelSide::kRight, ChannelSide::kBoth,  ChannelSide::kLeft,  ChannelSide::kBoth,    ChannelSide::kRight,
    ChannelSide::kLeft,  ChannelSide::kBoth,  ChannelSide::kRight,
};
const uint32_t kKnownSpeakers = sizeof kSpeakerSides / sizeof kSpeakerSides[0];

}

void PlaceChannels(uint32_t nMask, uint16_t nChannels, ChannelSide* pSides)
{
    if (nChannels == 1) {
        pSides[0] = ChannelSide::kBoth;
        return;
    }
    if (nChannels == 2) {
        pSides[0] = ChannelSide::kLeft;
        pSides[1] = ChannelSide::kRight;
        return;
    }
    uint32_t nBit = 0;
    uint32_t nTurn = 0;
    for (uint16_t c = 0; c < nChannels; ++c) {
        // Moves on to the next set bit. Mask 0x33 with four channels stops at bits 0, 1, 4 and 5:
        // left, right, left, right.
        while (nBit < 32 && !(nMask >> nBit & 1u))
            ++nBit;
        // Bits 18 to 31 have no entry in the table, and nBit is 32 once the mask is used up; both
        // go in turn. nTurn counts only these channels, so the first of them goes left whatever
        // its index.
        if (nBit < kKnownSpeakers)
            pSides[c] = kSpeakerSides[nBit];
        else
            pSides[c] = nTurn++ % 2 == 0 ? ChannelSide::kLeft : ChannelSide::kRight;
        if (nBit < 32)
            ++nBit;
    }
}

StereoMix::StereoMix(uint32_t nMask, uint16_t nChannels) : m_sides(nChannels)
{
    PlaceChannels(nMask, nChannels, m_sides.data());
    for (ChannelSide side : m_sides) {
        m_nOnLeft += side == ChannelSide::kLeft || side == ChannelSide::kBoth;
        m_nOnRight += side == ChannelSide::kRight || side == ChannelSide::kBoth;
    }
}

void StereoMix::Mix(const int32_t* pChannels, int32_t* pStereo) const
{
    // 64 bits, because two full-scale samples already overflow 32; a mean of 32-bit samples fits
    // in 32 bits again.
    int64_t nLeft = 0, nRight = 0;
    for (size_t c = 0; c < m_sides.size(); ++c) {
        if (m_sides[c] == ChannelSide::kLeft || m_sides[c] == ChannelSide::kBoth)
            nLeft += pChannels[c];
        if (m_sides[c] == ChannelSide::kRight || m_sides[c] == ChannelSide::kBoth)
            nRight += pChannels[c];
    }
    const int32_t nLeftMean = m_nOnLeft > 0 ? static_cast<int32_t>(nLeft / m_nOnLeft) : 0;
    const int32_t nRightMean = m_nOnRight > 0 ? static_cast<int32_t>(nRight / m_nOnRight) : 0;
    // With no channel on either side both means are 0, and so is the output.
    pStereo[0] = m_nOnLeft > 0 ? nLeftMean : nRightMean;
    pStereo[1] = m_nOnRight > 0 ? nRightMean : nLeftMean;
}
