// The picture of a run: a spectrogram (time across, bands up, colour by
// level, with a legend) above a bar chart of the last block, with each
// band's peak over the run marked above its bar: a run that ends in
// silence still shows what was heard.
#ifndef REFERENCE_HOST_HOST_APP_PICTURE_PICTURE_H
#define REFERENCE_HOST_HOST_APP_PICTURE_PICTURE_H

#include "reference_host/host_app/picture/image.h"
#include "reference_host/host_app/bands/level_range.h"
#include "reference_host/host_app/picture/spectrogram_history.h"

#include <stdint.h>
#include <string>
#include <vector>

struct PictureInfo {
    std::string title;
    uint32_t nSampleRate;
    // Interleaved samples per call, which set where the bands' bins lie and
    // the level of a full-scale tone.
    int32_t nBlock;
    LevelRange range;
    double dSecondsPerBlock;
    // Where the sound ends, before the padding of its last block.
    double dPlayedSeconds;
};

// The colour of a level: near black at the bottom of the range through
// purple, red and orange to pale yellow at the top.
Rgb LevelColour(int32_t nLevel, LevelRange range);

// history holds at least one block; pLastLevels and pPeakLevels, the
// highest level of each band over the run, have history.Bands() levels.
Image RenderPicture(const SpectrogramHistory& history, const int32_t* pLastLevels, const int32_t* pPeakLevels,
                    const PictureInfo& info);

// The picture as PNG file bytes; false if it could not be encoded.
bool EncodePng(const Image& image, std::vector<uint8_t>& png);

#endif
