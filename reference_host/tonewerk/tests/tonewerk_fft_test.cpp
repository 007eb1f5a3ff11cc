/*
 * Tests the transform object through its two calls, PreTransform and Transform, comparing accepted
 * requests with a directly computed DFT and refused ones with the untouched input. The later tests
 * pass in a heap that counts requests and can be told to fail, which shows when the object
 * allocates, reuses and releases its workspace. Inputs are seeded random values, so a buffer that
 * was written to by mistake is very unlikely to still equal its input.
 */
#include "reference_host/tonewerk/tonewerk_fft.h"

#include "reference_host/tonewerk/real_fft.h"
#include "reference_host/tonewerk/tests/split_spectrum.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

std::vector<float> RandomValues(int32_t nPoints, uint32_t nSeed)
{
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 generator(nSeed);
    std::uniform_real_distribution<float> value(-1000, 1000);
    std::vector<float> values(nPoints);
    for (float& f : values)
        f = value(generator);
    return values;
}

// As the library calls it.
std::vector<float> PreTransformThenTransform(IHostFFT& fft, std::vector<float> values)
{
    // values is the function's own copy, so callers can still compare the result with their input.
    const int32_t nPoints = static_cast<int32_t>(values.size());
    fft.PreTransform(nPoints, values.data());
    fft.Transform(nPoints, kModeRealForward, values.data());
    return values;
}

::testing::AssertionResult IsSpectrumOf(const std::vector<float>& output, const std::vector<float>& input)
{
    return IsSplitSpectrum(output, DirectDFT(input), SumOfMagnitudes(input));
}

// Runs the two calls separately, to see the buffer between them. The sizes include 2, the smallest
// accepted count, where the complex transform has a single pair and does no butterflies.
TEST(TonewerkFFT, PreTransformThenTransformGivesTheSpectrum)
{
    TonewerkFFT fft;
    for (int32_t n : {2, 64, 4096}) {
        const std::vector<float> input = RandomValues(n, n);
        std::vector<float> values = input;
        fft.PreTransform(n, values.data());
        EXPECT_EQ(input, values) << "PreTransform only prepares, size " << n;
        fft.Transform(n, kModeRealForward, values.data());
        EXPECT_TRUE(IsSpectrumOf(values, input)) << "size " << n;
    }
}

// Tables left over from another size must not be used for this one.
TEST(TonewerkFFT, TransformPreparesItselfForAnyAcceptedSize)
{
    TonewerkFFT fft;
    std::vector<float> input = RandomValues(256, 1);
    std::vector<float> values = input;
    fft.Transform(256, kModeRealForward, values.data());
    EXPECT_TRUE(IsSpectrumOf(values, input)) << "without PreTransform";

    // Leaves tables for 8 points behind, so the 1024-point call below has to replace them rather
    // than trust that some workspace exists.
    fft.PreTransform(8, values.data());
    input = RandomValues(1024, 2);
    values = input;
    fft.Transform(1024, kModeRealForward, values.data());
    EXPECT_TRUE(IsSpectrumOf(values, input)) << "after PreTransform for another size";

    input = RandomValues(8, 3);
    values = input;
    fft.Transform(8, kModeRealForward, values.data());
    EXPECT_TRUE(IsSpectrumOf(values, input)) << "back to a smaller size";
}

// The buffer holds 64 values whatever count is claimed: with a count that
// is not accepted, nothing may be read or written.
TEST(TonewerkFFT, CountsNotAcceptedLeaveTheBufferAlone)
{
    // Covers negative counts, odd ones, even ones that are not powers of two (6, 12, 48, 1000),
    // and powers of two above the limit, such as 2 * kMaxRealFFTPoints.
    const int32_t kCounts[] = {
        INT32_MIN, -1024,    -2, -1, 0, 1, 3, 6, 12, 48, 1000, 1025, kMaxRealFFTPoints + 1, 2 * kMaxRealFFTPoints,
        1 << 30,   INT32_MAX};
    const std::vector<float> input = RandomValues(64, 4);
    TonewerkFFT fresh;
    TonewerkFFT prepared;
    // This object already holds a workspace, so a refused count must not fall back on the tables
    // for 64.
    PreTransformThenTransform(prepared, input);
    for (IHostFFT* pFFT : {static_cast<IHostFFT*>(&fresh), static_cast<IHostFFT*>(&prepared)}) {
        for (int32_t nCount : kCounts) {
            std::vector<float> values = input;
            pFFT->PreTransform(nCount, values.data());
            pFFT->Transform(nCount, kModeRealForward, values.data());
            EXPECT_EQ(input, values) << "count " << nCount << (pFFT == &fresh ? ", fresh" : ", prepared for 64");
        }
    }
}

// The tables are ready before the loop, so the mode alone is what stops these calls. One buffer
// serves all of them, and a write by any would still show in the later comparisons.
TEST(TonewerkFFT, OtherModesLeaveTheBufferAlone)
{
    TonewerkFFT fft;
    const std::vector<float> input = RandomValues(128, 5);
    std::vector<float> values = input;
    fft.PreTransform(128, values.data());
    for (int32_t nMode : {0, 2, -1, INT32_MIN, INT32_MAX}) {
        fft.Transform(128, nMode, values.data());
        EXPECT_EQ(input, values) << "mode " << nMode;
    }
    fft.Transform(128, kModeRealForward, values.data());
    EXPECT_TRUE(IsSpectrumOf(values, input)) << "mode 1 after the others";
}

// A heap whose allocations can be made to fail, and which counts what is
// still held.
class TestHeap : public ::testing::Test {
protected:
    // Static, because TonewerkFFT takes plain function pointers that carry no object; the state
    // these functions use has to be static too.
    static void* Alloc(size_t cbSize)
    {
        // Counted before the failure check, so refused requests are included.
        ++s_nRequests;
        if (s_bFail)
            return nullptr;
        void* pBlock = malloc(cbSize);
        s_live.insert(pBlock);
        return pBlock;
    }

    static void Free(void* pBlock)
    {
        // erase returns the number of entries removed: 1 for a live block, 0 for an unknown or
        // already freed one.
        EXPECT_EQ(1u, s_live.erase(pBlock)) << "a block this heap did not hand out, or freed twice";
        free(pBlock);
    }

    void SetUp() override
    {
        // Static members outlive each test's fixture object, so what one test left must be reset
        // before the next.
        s_bFail = false;
        s_nRequests = 0;
        s_live.clear();
    }

    static bool s_bFail;
    static int s_nRequests;
    static std::set<void*> s_live;
};

bool TestHeap::s_bFail;
int TestHeap::s_nRequests;
std::set<void*> TestHeap::s_live;

TEST_F(TestHeap, FailedAllocationLeavesTheBufferAlone)
{
    TonewerkFFT fft(Alloc, Free);
    const std::vector<float> input = RandomValues(512, 6);
    s_bFail = true;
    // PreTransform and Transform both ask for memory here, and both are refused.
    EXPECT_EQ(input, PreTransformThenTransform(fft, input));

    s_bFail = false;
    // The same object is used again: a failure must not be remembered as a prepared size.
    EXPECT_TRUE(IsSpectrumOf(PreTransformThenTransform(fft, input), input)) << "once memory is there again";
}

TEST_F(TestHeap, FailedAllocationForANewSizeKeepsTheOldTables)
{
    TonewerkFFT fft(Alloc, Free);
    const std::vector<float> small = RandomValues(32, 7);
    PreTransformThenTransform(fft, small);
    s_bFail = true;
    const std::vector<float> large = RandomValues(2048, 8);
    EXPECT_EQ(large, PreTransformThenTransform(fft, large));
    // The heap still fails at this point, so the result can only come from the tables kept for 32.
    EXPECT_TRUE(IsSpectrumOf(PreTransformThenTransform(fft, small), small));
}

TEST_F(TestHeap, TablesAreKeptPerSizeAndReleased)
{
    {
        // The inner scope destroys fft before the final check on s_live.
        TonewerkFFT fft(Alloc, Free);
        const std::vector<float> input = RandomValues(64, 9);
        PreTransformThenTransform(fft, input);
        PreTransformThenTransform(fft, input);
        // Four calls in all, two for each round, and only the first allocates.
        EXPECT_EQ(1, s_nRequests) << "the same size twice";
        EXPECT_EQ(1u, s_live.size());

        PreTransformThenTransform(fft, RandomValues(128, 10));
        EXPECT_EQ(2, s_nRequests);
        EXPECT_EQ(1u, s_live.size()) << "the tables of the previous size released";
    }
    EXPECT_TRUE(s_live.empty()) << "released with the object";
}

}
