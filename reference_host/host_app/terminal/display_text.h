// The text the host shows: the live bars for a terminal, a line per block
// otherwise, and a progress line for long files.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_DISPLAY_TEXT_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_DISPLAY_TEXT_H

#include "reference_host/host_app/bands/level_range.h"

#include <stdint.h>
#include <string>
#include <vector>

// The total of a sound whose length is known only once it ends.
const double kLengthUnknown = -1.0;

// Whether dTotalSeconds is a length, not kLengthUnknown.
bool LengthKnown(double dTotalSeconds);

struct RunInfo {
    std::string source; // "demo signal", the sound file's name or "standard input"
    uint32_t nSampleRate;
    int32_t nBands;
    int32_t nBlock;
    LevelRange range;
    double dTotalSeconds; // or kLengthUnknown
    // The sound's channels and WAVE_FORMAT_EXTENSIBLE's speaker mask, 0 for none.
    uint16_t nChannels = 2;
    uint32_t nChannelMask = 0;
};

// The first of the loudest bands.
int32_t LoudestBand(const int32_t* pLevels, int32_t nBands);

// How the sound's channels reach the host's two, as the channel mix takes
// them: "mono, on both sides", "stereo, as it is", or, in two lines, "6
// channels mixed to stereo" and "by their mask: 2 on the left, 2 on the
// right, 1 on both, 1 left out".
std::string ChannelsText(uint16_t nChannels, uint32_t nChannelMask);

// The lines that begin a run, laid out as messages are: "demo signal:
// 44100 Hz, 5.00 s; stereo, as it is", then "  32 bands of 689 Hz, 4096
// samples per call, range 150:470", then, for more than two channels,
// how they are mixed. "length unknown" stands in place of the seconds
// when it is.
std::string RunSummary(const RunInfo& info);

// How the live display fits a terminal window.
struct TerminalLayout {
    bool bFits; // false: too small for bars; the per-block line instead
    int nWidth; // the most columns a line takes
    int32_t nColumns; // bar columns, each the loudest of its bands
    int nColumnWidth; // cells a bar column takes, its gap included
    int nBarRows;
};

// A line keeps clear of the window's right edge, where consoles wrap; the
// bars take every row but the header's, the scale's and the last, which
// is left for the cursor.
TerminalLayout LayoutForWindow(int nWindowColumns, int nWindowRows, int32_t nBands);

// The columns text takes on a terminal: one a character, two for the wide
// characters of East Asian scripts.
int DisplayWidth(const std::string& text);

// text cut to nWidth columns, ending in an ellipsis when cut.
std::string FitToWidth(const std::string& text, int nWidth);

// The live display of one block as lines of UTF-8 without line ends, each
// within the layout's width: a header, rows of bars in eighth-block
// characters, and a frequency scale.
std::vector<std::string> BarDisplay(const int32_t* pLevels, double dSeconds, const RunInfo& info,
                                    const TerminalLayout& layout);

// The bytes that draw lines over the nPreviousLines drawn before, erasing
// what lay below them when the window has changed size.
std::string FrameText(const std::vector<std::string>& lines, size_t nPreviousLines, bool bResized);

// The bytes that end the live display, however it ended: the attributes
// reset, and the cursor shown at the start of the line below it, with
// whatever a key's echo left there erased.
std::string DisplayEndText();

// "block 12  1.115 s  loudest band 5 (3445 Hz) at 412"
std::string BlockLine(uint64_t nBlock, double dSeconds, const int32_t* pLevels, const RunInfo& info);

// "interrupted at 12.35 s of 60.00 s; the outputs hold what was played",
// without "of ..." when the length is unknown, and without what the
// outputs hold when there are none; "nothing played" when no block was.
std::string InterruptedText(double dPlayedSeconds, double dTotalSeconds, bool bAnyPlayed, bool bOutputs);

// "12:34 of 1:00:00 played (20%)", or "12:34 played" when the length is unknown
std::string ProgressText(double dPlayedSeconds, double dTotalSeconds);

#endif
