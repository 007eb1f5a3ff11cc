// The stand-in's record of the heap, test by test.
#include "sonabar/platform/platform.h"
#include "testing/platform_standin/platform_standin.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

namespace {

TEST(PlatformStandin, CountsTheBlocksStillLive)
{
    standin::Reset();
    void* pFirst = PlatformHeapAlloc(16);
    void* pSecond = PlatformHeapAlloc(8);
    EXPECT_EQ(standin::LiveAllocations(), 2);
    PlatformHeapFree(pFirst);
    PlatformHeapFree(pFirst);
    EXPECT_EQ(standin::LiveAllocations(), 1);
    PlatformHeapFree(pSecond);
    EXPECT_EQ(standin::LiveAllocations(), 0);
    EXPECT_EQ(standin::Log(), (std::vector<std::string>{"HeapAlloc 16", "HeapAlloc 8", "HeapFree 16",
                                                        "HeapFree unknown block", "HeapFree 8"}));
}

// A block one test leaks counts against that test, not the next.
TEST(PlatformStandin, ResetForgetsTheBlocksOfTheTestBefore)
{
    standin::Reset();
    void* pLeaked = PlatformHeapAlloc(32);
    ASSERT_EQ(standin::LiveAllocations(), 1);
    standin::Reset();
    EXPECT_EQ(standin::LiveAllocations(), 0);
    free(pLeaked);
}

}
