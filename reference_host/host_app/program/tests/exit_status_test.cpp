#include "reference_host/host_app/program/exit_status.h"

#include <gtest/gtest.h>

namespace {

// When several things went wrong, the status is the first of 4, 5, 130,
// 6 and 3 that applies.
TEST(ExitStatusTest, TheMostSeriousOfARunsFaultsIsItsStatus)
{
    const struct {
        const char* pszName;
        RunEnd end;
        ExitStatus status;
    } kCases[] = {
        {"nothing wrong", {}, kPlayed},
        {"a short file", {false, false, false, false, true}, kSoundEndedEarly},
        {"another Sonabar.dll", {false, false, false, true, false}, kNotThisRelease},
        {"another Sonabar.dll and a short file", {false, false, false, true, true}, kNotThisRelease},
        {"interrupted", {false, false, true, false, false}, kInterrupted},
        {"interrupted, another Sonabar.dll and a short file", {false, false, true, true, true}, kInterrupted},
        {"no spectrum", {false, true, false, false, false}, kNoSpectrum},
        {"no spectrum, and all after it", {false, true, true, true, true}, kNoSpectrum},
        {"an output lost", {true, false, false, false, false}, kHostFailure},
        {"everything", {true, true, true, true, true}, kHostFailure},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(RunEndStatus(c.end), c.status) << c.pszName;
}

// The statuses the documentation gives, which scripts rely on.
TEST(ExitStatusTest, KeepsEveryDocumentedStatus)
{
    EXPECT_EQ(kPlayed, 0);
    EXPECT_EQ(kBadSound, 1);
    EXPECT_EQ(kBadCommandLine, 2);
    EXPECT_EQ(kSoundEndedEarly, 3);
    EXPECT_EQ(kHostFailure, 4);
    EXPECT_EQ(kNoSpectrum, 5);
    EXPECT_EQ(kNotThisRelease, 6);
    EXPECT_EQ(kFault, 7);
    EXPECT_EQ(kInterrupted, 130);
}

}
