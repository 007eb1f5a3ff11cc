/*
 * Checks the placing of channels and the mixing of frames separately, each from a table of named
 * cases. The first test compares the sides PlaceChannels writes; the second builds a StereoMix for
 * each case and mixes a single frame. In both tables the channel count is the length of the case's
 * own vector, so it is not given apart.
 */
#include "reference_host/host_app/sound/channel_mix.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const ChannelSide L = ChannelSide::kLeft;
const ChannelSide R = ChannelSide::kRight;
const ChannelSide B = ChannelSide::kBoth;
const ChannelSide N = ChannelSide::kNeither;

struct PlaceCase {
    const char* pszName;
    uint32_t nMask;
    std::vector<ChannelSide> sides;
};

// The masks show which bits are skipped: 0x63F sets bits 0 to 5, 9 and 10, so the seventh channel
// is a side left and not bit 6. In 0x3 with bits 20 and 31 added, the last two channels have bits
// without a known speaker and take turns.
const PlaceCase kPlaceCases[] = {
    {"mono, whatever its mask", 0x1, {B}},
    {"stereo, whatever its mask", 0x4 | 0x8, {L, R}},
    {"5.1: front, centre, low frequency, back", 0x3F, {L, R, B, N, L, R}},
    {"7.1 as sox writes it: sides after the back", 0x63F, {L, R, B, N, L, R, L, R}},
    {"quad", 0x33, {L, R, L, R}},
    {"front left and right of centre, back centre, top", 0xC0 | 0x100 | 0x800 | 0x1000 | 0x4000, {L, R, B, B, L, R}},
    {"top back left, centre and right", 0x38000, {L, B, R}},
    {"no mask: left and right in turn", 0, {L, R, L, R, L}},
    {"fewer speakers than channels: the rest in turn", 0x4 | 0x8, {B, N, L, R, L}},
    {"fewer speakers than channels, the rest from an odd channel: in turn from the left", 0x7, {L, R, B, L, R}},
    {"a speaker bit of no known position: in turn", 0x3 | 1u << 20 | 1u << 31, {L, R, L, R}},
    {"more speakers than channels: the first ones", 0x3F, {L, R, B}},
};

TEST(ChannelMixTest, PlacesEachChannelByItsSpeaker)
{
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.pszName);
        std::vector<ChannelSide> sides(c.sides.size(), ChannelSide::kNeither);
        PlaceChannels(c.nMask, static_cast<uint16_t>(sides.size()), sides.data());
        EXPECT_EQ(sides, c.sides);
    }
}

struct MixCase {
    const char* pszName;
    uint32_t nMask;
    std::vector<int32_t> channels;
    int32_t nLeft, nRight;
};

// In the 5.1 case the sides are 2400 / 3 = 800 and 3000 / 3 = 1000; the low-frequency sample is
// huge so that counting it would show. Six channels of INT32_MIN put three on each side, a sum
// that only 64 bits hold. The last case has 181 / 3, cut to 60.
const MixCase kMixCases[] = {
    {"mono on both sides", 0, {-7}, -7, -7},
    {"stereo as it is", 0, {INT32_MIN, INT32_MAX}, INT32_MIN, INT32_MAX},
    {"5.1: each side the mean of its own and the centre, the low frequency left out",
     0x3F,
     {300, 600, 900, 1 << 30, 1200, 1500},
     (300 + 900 + 1200) / 3,
     (600 + 900 + 1500) / 3},
    {"no mask: odd channels left, even right", 0, {10, 20, 30, 40, 50, 60}, 30, 40},
    {"three without a mask", 0, {10, 20, 40}, 25, 20},
    {"full scale everywhere stays full scale", 0x3F, std::vector<int32_t>(6, INT32_MIN), INT32_MIN, INT32_MIN},
    {"a mean toward zero", 0, {-1, 0, 0}, 0, 0},
    {"every channel on the left: the right takes it", 0x1 | 0x10 | 0x200, {30, 60, 90}, 60, 60},
    {"every channel on the right: the left takes it", 0x2 | 0x20 | 0x400, {30, 60, 91}, 60, 60},
};

TEST(ChannelMixTest, MixesEachSideAsTheMeanOfItsChannels)
{
    for (const MixCase& c : kMixCases) {
        SCOPED_TRACE(c.pszName);
        const StereoMix mix(c.nMask, static_cast<uint16_t>(c.channels.size()));
        // A filler that no case expects, so a side that Mix left unwritten would fail.
        int32_t stereo[2] = {0x5A5A5A5A, 0x5A5A5A5A};
        mix.Mix(c.channels.data(), stereo);
        EXPECT_EQ(stereo[0], c.nLeft);
        EXPECT_EQ(stereo[1], c.nRight);
    }
}

}
