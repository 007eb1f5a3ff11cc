#include "reference_host/host_app/program/run_context.h"

#include <gtest/gtest.h>

namespace {

// The title names what was played and how, a count of one in the singular.
TEST(RunContextTest, ThePictureTitleSaysWhatWasPlayedAndHow)
{
    const struct {
        RunInfo info;
        const char* pszTitle;
    } kCases[] = {
        {{"demo signal", 44100, 32, 4096, kDefaultRange, 5.0},
         "SONABAR - demo signal - 44100 HZ - 32 BANDS - 4096 SAMPLES PER CALL"},
        {{"standard input", 8000, 1, 8, {0, 10}, kLengthUnknown},
         "SONABAR - standard input - 8000 HZ - 1 BAND - 8 SAMPLES PER CALL"},
        {{"song.wav", 96000, 262144, 1048576, kDefaultRange, 1.0},
         "SONABAR - song.wav - 96000 HZ - 262144 BANDS - 1048576 SAMPLES PER CALL"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(PictureTitle(c.info), c.pszTitle);
}

}
