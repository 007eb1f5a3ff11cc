// One block through recording doubles: the calls on the host's objects and
// the heap, in order, and the levels written.
#include "sonabar/process_block.h"

#include "testing/plain_model/plain_model.h"
#include "testing/platform_standin/platform_standin.h"
#include "testing/host_doubles/recording_fft.h"
#include "testing/host_doubles/recording_int_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class ProcessBlockTest : public ::testing::Test {
protected:
    void SetUp() override { standin::Reset(); }
    void TearDown() override { EXPECT_EQ(standin::LiveAllocations(), 0) << "a block was not released"; }

    Log& log = standin::Log();
    RecordingFFT fft{log};
};

// Samples 1, 2, 3, ... so each read can be told apart.
std::vector<int32_t> Ramp(int32_t nCount)
{
    std::vector<int32_t> values;
    for (int32_t i = 0; i < nCount; ++i)
        values.push_back(i + 1);
    return values;
}

// The entries of the log that begin with the call's name, in order.
Log CallsOf(const Log& log, const std::string& call)
{
    Log calls;
    for (const std::string& entry : log)
        if (entry.compare(0, call.size(), call) == 0)
            calls.push_back(entry);
    return calls;
}

void Append(Log& log, const std::string& prefix, int32_t nFirst, int32_t nEnd, const std::string& suffix = "")
{
    for (int32_t i = nFirst; i < nEnd; ++i)
        log.push_back(prefix + std::to_string(i) + suffix);
}

// Bin k of the spectrum gets the magnitude magnitudes[k], all in the real part.
void LeaveMagnitudes(RecordingFFT& fft, std::vector<float> magnitudes)
{
    fft.transform = [magnitudes](int32_t nPoints, float* pData) {
        const int32_t nBins = nPoints / 2;
        for (int32_t k = 0; k < nBins; ++k) {
            pData[k] = magnitudes[k];
            pData[k + nBins] = 0.0f;
        }
    };
}

TEST_F(ProcessBlockTest, MakesTheHostCallsInOrder)
{
    RecordingIntArray array(Ramp(16), log);
    LeaveMagnitudes(fft, {1e9f, 10.0f, 100.0f, 1e7f});
    ProcessBlock(&fft, &array, 16, 3);

    Log expected = {"HeapAlloc 32"};
    Append(expected, "GetElementPtr ", 0, 16);
    expected.insert(expected.end(), {"PreTransform 8", "Transform 8 1", "HeapAlloc 16"});
    // Step 4/3: the bands report bins 1, 1 and 2.
    expected.insert(expected.end(), {"SetElement 0 = -444", "SetElement 1 = -444", "SetElement 2 = -363"});
    expected.insert(expected.end(), {"HeapFree 32", "HeapFree 16"});
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(fft.bSameBuffer);

    // The levels overwrite the first elements; the rest keep their samples.
    const std::vector<int32_t>& values = array.Values();
    EXPECT_EQ(std::vector<int32_t>(values.begin(), values.begin() + 4), (std::vector<int32_t>{-444, -444, -363, 4}));
}

TEST_F(ProcessBlockTest, FoldsEachPairIntoTheTransformInput)
{
    RecordingIntArray array({10, 20, -5, 5, INT_MAX, INT_MAX, INT_MIN, 0, 7, 8, 0, 0, 1, -2, 3, 3}, log);
    ProcessBlock(&fft, &array, 16, 0);
    EXPECT_EQ(fft.input, (std::vector<float>{15.0f, 0.0f, 2147483648.0f, -1073741824.0f, 7.5f, 0.0f, -0.5f, 3.0f}));
}

TEST_F(ProcessBlockTest, OddCountNeverReadsTheLastElement)
{
    RecordingIntArray array(Ramp(17), log);
    ProcessBlock(&fft, &array, 17, 2);
    Log expected;
    Append(expected, "GetElementPtr ", 0, 16);
    EXPECT_EQ(CallsOf(log, "GetElementPtr "), expected);
    EXPECT_EQ(fft.input.size(), 8u);
}

TEST_F(ProcessBlockTest, NoBandsStillReadsAndTransforms)
{
    for (int32_t nBands : {0, -1, INT_MIN}) {
        standin::Reset();
        RecordingIntArray array(Ramp(8), log);
        ProcessBlock(&fft, &array, 8, nBands);
        Log expected = {"HeapAlloc 16"};
        Append(expected, "GetElementPtr ", 0, 8);
        expected.insert(expected.end(),
                        {"PreTransform 4", "Transform 4 1", "HeapAlloc 8", "HeapFree 16", "HeapFree 8"});
        EXPECT_EQ(log, expected) << nBands << " bands";
    }
}

TEST_F(ProcessBlockTest, NullElementAddressReadsAsZero)
{
    RecordingIntArray array({4, 6, 100, 200, 8, 8, 1, 1}, log);
    array.nullIndices = {2, 3, 7};
    ProcessBlock(&fft, &array, 8, 1);
    EXPECT_EQ(fft.input, (std::vector<float>{5.0f, 0.0f, 8.0f, 0.5f}));
}

TEST_F(ProcessBlockTest, SilenceReportsZeroInEveryBand)
{
    // Right is the negated left: the fold is all zeros, and the transform
    // leaves zeros as zeros.
    std::vector<int32_t> values;
    for (int32_t i = 0; i < 64; ++i)
        values.insert(values.end(), {i * 1000 - 7, 7 - i * 1000});
    RecordingIntArray array(values, log);
    ProcessBlock(&fft, &array, 128, 8);
    EXPECT_EQ(fft.input, std::vector<float>(64, 0.0f));
    const Log writes = CallsOf(log, "SetElement ");
    Log expected;
    Append(expected, "SetElement ", 0, 8, " = 0");
    EXPECT_EQ(writes, expected);
}

TEST_F(ProcessBlockTest, CountNotAMultipleOfFourReportsOnlyComputedBins)
{
    // 11 samples: 5 points, bins 0 and 1; every band falls back to bin 1.
    RecordingIntArray array(Ramp(11), log);
    fft.transform = [](int32_t nPoints, float* pData) {
        ASSERT_EQ(nPoints, 5);
        const float spectrum[5] = {1.0f, 10.0f, 0.0f, 0.0f, 1e7f};
        std::copy(spectrum, spectrum + 5, pData);
    };
    ProcessBlock(&fft, &array, 11, 4);
    const Log writes = CallsOf(log, "SetElement ");
    Log expected;
    Append(expected, "SetElement ", 0, 4, " = -444");
    EXPECT_EQ(writes, expected);
}

TEST_F(ProcessBlockTest, ManyMoreBandsThanBins)
{
    RecordingIntArray array(Ramp(16), log);
    LeaveMagnitudes(fft, {1.0f, 10.0f, 100.0f, 1e7f});
    ProcessBlock(&fft, &array, 16, 100);
    const Log writes = CallsOf(log, "SetElement ");
    Log expected;
    Append(expected, "SetElement ", 0, 50, " = -444");
    Append(expected, "SetElement ", 50, 75, " = -363");
    Append(expected, "SetElement ", 75, 100, " = 39");
    EXPECT_EQ(writes, expected);
}

struct BlockCase {
    int32_t nSamples;
    int32_t nBands;
};

TEST_F(ProcessBlockTest, WritesThePlainLevelOfEachBandsBin)
{
    // The worked band bins' blocks and the benchmark's: fewer, as many and
    // many more bands than bins, and counts that are not multiples of four.
    // Up to as many bands as bins the levels are in band order, the bins
    // gathered first (steps above 1, of exactly 1, and just over 1); with
    // more bands they are in bin order.
    const BlockCase cases[] = {{1024, 32},   {32, 16},     {4096, 1},    {8, 2},       {11, 4},      {15, 8},
                               {16, 100},    {1024, 16},   {4096, 32},   {4096, 1024}, {16384, 64},  {16384, 4096},
                               {4096, 1000}, {4096, 1023}, {4099, 1024}, {4100, 1025}, {4096, 1020}, {4096, 1025},
                               {4096, 4095}, {44, 10},     {40, 10},     {40, 9}};
    std::mt19937 random(5);
    std::uniform_real_distribution<float> component(-1e8f, 1e8f);
    for (const BlockCase& c : cases) {
        standin::Reset();
        std::vector<float> spectrum(c.nSamples / 2);
        for (float& f : spectrum)
            f = component(random);
        fft.transform = [&spectrum](int32_t nPoints, float* pData) {
            std::copy(spectrum.begin(), spectrum.begin() + nPoints, pData);
        };
        RecordingIntArray array(std::vector<int32_t>(std::max(c.nSamples, c.nBands), 0), log);
        ProcessBlock(&fft, &array, c.nSamples, c.nBands);

        const int32_t nBins = c.nSamples / 4;
        for (int32_t j = 0; j < c.nBands; ++j) {
            const int32_t nBin = PlainBandBin(j, c.nSamples, c.nBands);
            ASSERT_EQ(array.Values()[j], PlainBinLevel(spectrum[nBin], spectrum[nBin + nBins]))
                << c.nSamples << " samples, " << c.nBands << " bands, band " << j;
        }
        EXPECT_EQ(standin::LiveAllocations(), 0);
    }
}

// When no spectrum can be made, every band reports the level of silence.
struct SilentCase {
    const char* pszWhy;
    bool bTransform;
    int32_t nSamples;
    int nFailingAllocation;
    Log before; // what happens before the bands are written
    Log after;
};

TEST_F(ProcessBlockTest, WithoutASpectrumEveryBandIsZero)
{
    Log readAndTransform = {"HeapAlloc 32"};
    Append(readAndTransform, "GetElementPtr ", 0, 16);
    readAndTransform.insert(readAndTransform.end(), {"PreTransform 8", "Transform 8 1", "HeapAlloc 16 failed"});
    const SilentCase cases[] = {
        {"no transform", false, 16, 0, {}, {}},
        {"no samples", true, 0, 0, {}, {}},
        {"too few samples", true, 7, 0, {}, {}},
        {"negative count", true, -16, 0, {}, {}},
        {"most negative count", true, INT_MIN, 0, {}, {}},
        {"no mono buffer", true, 16, 1, {"HeapAlloc 32 failed"}, {}},
        {"no level buffer", true, 16, 2, readAndTransform, {"HeapFree 32"}},
    };
    for (const SilentCase& c : cases) {
        standin::Reset();
        standin::FailAllocation(c.nFailingAllocation);
        RecordingIntArray array(Ramp(16), log);
        ProcessBlock(c.bTransform ? &fft : nullptr, &array, c.nSamples, 3);
        Log expected = c.before;
        Append(expected, "SetElement ", 0, 3, " = 0");
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(log, expected) << c.pszWhy;
        EXPECT_EQ(standin::LiveAllocations(), 0) << c.pszWhy;
    }
}

TEST_F(ProcessBlockTest, WithoutASpectrumAndNoBandsNothingIsWritten)
{
    RecordingIntArray array(Ramp(16), log);
    ProcessBlock(nullptr, &array, 16, 0);
    ProcessBlock(nullptr, &array, 16, -5);
    ProcessBlock(&fft, &array, 4, -5);
    EXPECT_EQ(log, Log{});
}

}
