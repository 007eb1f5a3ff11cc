// The fuzzer is only as good as its oracle: the checks must accept the
// library's real calls and reject each kind of fault a broken library could
// commit. The levels the model takes are checked against worked-out ones
// beside the plain model itself (testing/plain_model).
#include "fuzz/case_int_array.h"
#include "fuzz/export_case.h"
#include "fuzz/export_check.h"
#include "fuzz/export_model.h"

#include "testing/platform_standin/platform_standin.h"
#include "testing/host_doubles/recording_fft.h"
#include "sonabar/process_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string.h>

namespace {

using Log = std::vector<std::string>;

// Writes a count as the decoder reads it: four bytes, lowest first, then the two of its scale.
// Going through uint32_t keeps the shifts of a negative count well defined.
void AppendCount(std::vector<uint8_t>& bytes, int32_t nRaw, uint16_t nScale)
{
    for (int b = 0; b < 4; ++b)
        bytes.push_back(static_cast<uint32_t>(nRaw) >> (8 * b));
    bytes.push_back(nScale & 0xFF);
    bytes.push_back(nScale >> 8);
}

TEST(DecodeExportCase, ReachesTheCountsTheFuzzerMustTry)
{
    // A scale of 0xFFFF has 16 bits set, so the raw count is taken modulo 65537 and 65536
    // survives; INT_MAX comes out as 32768. 0x03FF has ten, modulo 1025, which leaves 1000 as it
    // is.
    struct {
        int32_t nRawSamples;
        uint16_t nSampleScale;
        int32_t nRawBands;
        uint16_t nBandScale;
        int32_t nSamples, nBands;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {-1, 0, INT_MIN, 0, -1, INT_MIN},
        {INT_MIN, 0xFFFF, -7, 0xFFFF, INT_MIN, -7},
        {65536, 0xFFFF, 65536, 0xFFFF, 65536, 65536},
        {1000, 0xFFFF, 1000, 0x03FF, 1000, 1000},
        {INT_MAX, 0xFFFF, INT_MAX, 0xFFFF, INT_MAX % 65537, INT_MAX % 65537},
        // No bits set leaves counts of 0 and 1; three give at most 8.
        {1001, 0, 1000, 0x0111, 1, 1},
    };
    // One case for all, as the fuzzer has: a small count after a large one
    // gets as few elements.
    ExportCase decoded;
    // The input ends after the band scale, so every later field is decoded from missing bytes.
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes;
        AppendCount(bytes, c.nRawSamples, c.nSampleScale);
        AppendCount(bytes, c.nRawBands, c.nBandScale);
        DecodeExportCase(bytes.data(), bytes.size(), decoded);
        EXPECT_EQ(decoded.nSamples, c.nSamples);
        EXPECT_EQ(decoded.nBands, c.nBands);
        // The 0 in the maximum covers the rows where both counts are negative, which must give an
        // empty array and not a huge size.
        EXPECT_EQ(decoded.elements.size(), static_cast<size_t>(std::max({c.nSamples, c.nBands, 0})));
    }
}

TEST(DecodeExportCase, DecodesIntoAUsedCaseAsIntoANewOne)
{
    // Samples 1000 and 15 in the first; every field differs in the second.
    std::vector<uint8_t> large;
    AppendCount(large, 1000, 0xFFFF);
    AppendCount(large, 3, 0x0003);
    // Allocation 2 fails and all 64 mask bits are set, so a field the second decode failed to
    // overwrite would show.
    large.insert(large.end(), {2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, ExportCase::kNearLevelSteps, 3, 0, 1,
                               2, 3, 4, 5, 6, 7});
    std::vector<uint8_t> small;
    AppendCount(small, 15, 0xFFFF);
    AppendCount(small, 20, 0xFFFF);
    // 20 bands against 15 samples make the bands decide the number of elements, and 15 samples
    // leave 7 spectrum values where the first case had 500.
    small.insert(small.end(), {1, 0, 1, 0, 0, 0, 0, 0, 0, ExportCase::kAnyFloats, 2, 0, 9, 8, 7});
    ExportCase used;
    DecodeExportCase(large.data(), large.size(), used);
    DecodeExportCase(small.data(), small.size(), used);
    ExportCase fresh;
    // The same bytes decoded into a new case are the reference, so the test needs no expected
    // values of its own.
    DecodeExportCase(small.data(), small.size(), fresh);
    EXPECT_EQ(used.nSamples, fresh.nSamples);
    EXPECT_EQ(used.nBands, fresh.nBands);
    EXPECT_EQ(used.elements, fresh.elements);
    EXPECT_EQ(used.nullMask, fresh.nullMask);
    EXPECT_EQ(used.nFailingAllocation, fresh.nFailingAllocation);
    EXPECT_EQ(used.output, fresh.output);
    // The sizes must agree before memcmp runs, or it would read past the shorter vector.
    ASSERT_EQ(used.spectrum.size(), fresh.spectrum.size());
    // Bits are compared instead of floats, because a NaN is unequal even to itself and 0.0f equals
    // -0.0f.
    EXPECT_EQ(memcmp(used.spectrum.data(), fresh.spectrum.data(), fresh.spectrum.size() * sizeof(float)), 0);
}

// The unrounded level of a pair, in more precision than a double.
long double UnroundedLevel(float fX, float fY)
{
    const long double x = fX;
    const long double y = fY;
    // The logarithm is the natural one: a pair of 1 and 0 has length 1 and logarithm 0, so its
    // level is -300 * 1.75 = -525.
    return (std::log(std::sqrt(x * x + y * y)) * 20 - 300) * 1.75L;
}

TEST(DecodeExportCase, NearLevelStepsLieAtWholeLevels)
{
    // 256 bins, one word each; bits 16-21 clear asks for the closest pair.
    std::vector<uint8_t> bytes;
    AppendCount(bytes, 1024, 0xFFFF);
    AppendCount(bytes, 0, 0);
    // The sample pool's size is 0, so the words appended next are the spectrum pool from its first
    // byte.
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, ExportCase::kNearLevelSteps, 0, 0});
    for (uint32_t k = 0; k < 256; ++k) {
        // The multiplication spreads the small bin numbers over all 32 bits, so the bins get
        // varied words; the mask then clears the six bits named above.
        const uint32_t nWord = (k * 2654435761u) & ~(63u << 16);
        for (int b = 0; b < 4; ++b)
            bytes.push_back(nWord >> (8 * b));
    }
    ExportCase c;
    DecodeExportCase(bytes.data(), bytes.size(), c);
    ASSERT_EQ(c.spectrum.size(), 512u);
    for (size_t k = 0; k < 256; ++k) {
        // The two halves of a pair lie nSamples / 4 = 256 apart.
        const long double level = UnroundedLevel(c.spectrum[k], c.spectrum[k + 256]);
        EXPECT_LT(std::fabs(level - std::round(level)), 1e-11L) << "bin " << k << ": " << static_cast<double>(level);
    }
}

// A case with every kind of value the transform can leave, and a null
// address on each side of a pair: a right sample's (3) and a left one's (4).
ExportCase MixedCase()
{
    ExportCase c;
    c.nSamples = 16;
    // 16 samples give only 4 bins, so with 5 bands at least two of them report the same bin.
    c.nBands = 5;
    c.elements = {10, 20, -5, 5, INT_MAX, INT_MAX, INT_MIN, 0, 7, 8, 0, 0, 1, -2, 3, 3};
    // Elements 2 and 3 fold to (-5 + 0) / 2 = -2.5, and elements 4 and 5 to half of INT_MAX, since
    // a null address counts as 0.
    c.nullMask = (1 << 3) | (1 << 4);
    c.output = ExportCase::kAnyFloats;
    // The pairs are four apart: 1 with the smallest denormal, 10 with 3, 100 with -4 and NaN with
    // 1e7.
    c.spectrum = {1.0f, 10.0f, 100.0f, std::numeric_limits<float>::quiet_NaN(), FLT_TRUE_MIN, 3.0f, -4.0f, 1e7f};
    return c;
}

// What the library really does with a case, as the fuzzer sees it.
struct Observed {
    ExportLog log;
    RecordingFFT fft{standin::Log()};
    int nLiveAllocations = 0;
};

// Runs one case through ProcessBlock directly, without the export's search for a transform, so a
// host with none is just a null pointer here.
void RunLibrary(ExportCase c, bool bTransform, Observed& observed)
{
    standin::Reset();
    // Set after the reset, as the fuzzer does it, so the failure belongs to this call.
    standin::FailAllocation(c.nFailingAllocation);
    CaseIntArray array(c, standin::Log(), observed.log);
    observed.fft.transform = [&c](int32_t, float* pBuffer) {
        if (c.output != ExportCase::kLeavesBuffer)
            std::copy(c.spectrum.begin(), c.spectrum.end(), pBuffer);
    };
    ProcessBlock(bTransform ? &observed.fft : nullptr, &array, c.nSamples, c.nBands);
    // Texts logged after the last array call, such as the frees, reach observed.log only through
    // this.
    array.CatchUp();
    // The lambda refers to c, which ends with this function, while observed lives on and is copied
    // by the tests.
    observed.fft.transform = nullptr;
    observed.nLiveAllocations = standin::LiveAllocations();
}

// Gives the log as plain strings, so a failed comparison prints entries that can be read.
std::vector<std::string> Describe(const ExportLog& log)
{
    std::vector<std::string> described;
    for (const ExportEntry& entry : log.entries)
        described.push_back(log.Describe(entry));
    return described;
}

TEST(CaseIntArray, RecordsItsCallsInOrderWithTheSharedLog)
{
    ExportCase c;
    c.elements = {5, 6, 7};
    c.nullMask = 1 << 1;
    // This text is there before the array exists and must still come first in the merged log.
    Log shared{"HeapAlloc 32"};
    ExportLog log;
    CaseIntArray array(c, shared, log);
    EXPECT_EQ(array.GetElementPtr(0), &c.elements[0]);
    EXPECT_EQ(*array.GetElementPtr(2), 7);
    EXPECT_EQ(array.GetElementPtr(1), nullptr);
    // Logged between two array calls, these must land between their entries.
    shared.insert(shared.end(), {"PreTransform 4", "Transform 4 1"});
    const int32_t nLevel = -444;
    array.SetElement(2, &nLevel);
    // The write of -444 is recorded but does not change the element, which still reads 7.
    EXPECT_EQ(*array.GetElementPtr(2), 7);
    // One past the end gives the address of a 0 instead of null, and the log marks the read as out
    // of range.
    EXPECT_EQ(*array.GetElementPtr(3), 0);
    array.Unused3();
    array.SetElement(-1, &nLevel);
    // No array call follows, so CatchUp alone has to bring this text over.
    shared.push_back("HeapFree 32");
    array.CatchUp();
    EXPECT_EQ(Describe(log),
              (Log{"HeapAlloc 32", "GetElementPtr 0", "GetElementPtr 2", "GetElementPtr 1", "PreTransform 4",
                   "Transform 4 1", "SetElement 2 = -444", "GetElementPtr 2", "GetElementPtr 3 out of range",
                   "IHostIntArray::Unused3", "SetElement -1 = -444", "HeapFree 32"}));
}

TEST(CheckExportCall, AcceptsWhatTheLibraryDoes)
{
    // The rows reach each way out of the model. 15 samples make 7 points and 3 bins, and 7 samples
    // fall just short of the 8 a transform needs.
    struct {
        const char* pszWhy;
        int32_t nSamples;
        int nFailingAllocation;
        bool bTransform;
        ExportCase::Output output;
    } cases[] = {
        {"spectrum", 16, 0, true, ExportCase::kAnyFloats},
        {"fold left as the spectrum", 16, 0, true, ExportCase::kLeavesBuffer},
        {"count not a multiple of 4", 15, 0, true, ExportCase::kAnyFloats},
        {"too few samples", 7, 0, true, ExportCase::kAnyFloats},
        {"no mono buffer", 16, 1, true, ExportCase::kAnyFloats},
        {"no level buffer", 16, 2, true, ExportCase::kAnyFloats},
        {"no transform", 16, 0, false, ExportCase::kAnyFloats},
    };
    for (const auto& k : cases) {
        ExportCase c = MixedCase();
        c.nSamples = k.nSamples;
        c.nFailingAllocation = k.nFailingAllocation;
        c.output = k.output;
        // The transform's double copies the whole spectrum into a buffer of nSamples / 2 floats,
        // so for 15 samples an eighth value would be written past its end.
        c.spectrum.resize(std::max(c.nSamples / 2, 0));
        Observed observed;
        RunLibrary(c, k.bTransform, observed);
        ExportExpectation expected;
        ModelExport(c, k.bTransform, expected);
        EXPECT_EQ(CheckExportCall(expected, observed.log, observed.fft, observed.nLiveAllocations), Log{}) << k.pszWhy;
    }
}

using Entries = std::vector<ExportEntry>;

// Finds the first entry with this description, so a repeated one is edited where it first occurs.
Entries::iterator Find(ExportLog& log, const std::string& description)
{
    const auto found = std::find_if(log.entries.begin(), log.entries.end(),
                                    [&](const ExportEntry& entry) { return log.Describe(entry) == description; });
    EXPECT_NE(found, log.entries.end()) << description;
    return found;
}

// Stores the text without adding an entry, unlike AddText, so the caller can put the returned
// entry at any place in the log.
ExportEntry Text(ExportLog& log, const std::string& text)
{
    log.texts.push_back(text);
    return {ExportEntry::kText, static_cast<int32_t>(log.texts.size() - 1), 0};
}

void Replace(ExportLog& log, const std::string& from, const ExportEntry& to)
{
    *Find(log, from) = to;
}

void Insert(ExportLog& log, const ExportEntry& entry, const std::string& before)
{
    log.entries.insert(Find(log, before), entry);
}

void Erase(ExportLog& log, const std::string& entry)
{
    log.entries.erase(Find(log, entry));
}

// Erases before inserting, and Insert searches again, because the erase shifts the entries behind
// it.
void Move(ExportLog& log, const std::string& entry, const std::string& before)
{
    // A copy, since a reference into the vector would name another entry after the erase.
    const ExportEntry moved = *Find(log, entry);
    Erase(log, entry);
    Insert(log, moved, before);
}

// One deliberate change to an otherwise faithful observation, with the words to print if the check
// lets it pass.
struct Fault {
    const char* pszWhat;
    std::function<void(Observed&)> commit;
};

TEST(CheckExportCall, RejectsEachFault)
{
    const ExportCase c = MixedCase();
    ExportExpectation expected;
    ModelExport(c, true, expected);
    Observed faithful;
    RunLibrary(c, true, faithful);
    // The unedited run has to pass first; otherwise every edited one would be rejected whatever
    // its edit did.
    ASSERT_EQ(CheckExportCall(expected, faithful.log, faithful.fft, 0), Log{});
    const Entries& wanted = expected.log.entries;
    // The model leaves the frees out, so its log ends in the five writes and the fifth from the
    // end is band 0's.
    const std::string firstWrite = expected.log.Describe(wanted[wanted.size() - 5]);
    const ExportEntry lastWrite = wanted.back();
    ASSERT_EQ(expected.log.Describe(lastWrite).rfind("SetElement 4 = ", 0), 0u);
    const std::string lastWritten = expected.log.Describe(lastWrite);
    // Index 16 is the first past the samples and band 5 the first past the bands, the nearest
    // misses there are.
    const ExportEntry kRead16 = {ExportEntry::kGetElementPtr, 16, 0};
    const ExportEntry kWrite5 = {ExportEntry::kSetElement, 5, 0};

    // The texts named below follow from 16 samples: 8 points take a block of 32 bytes, and 4 bins
    // one of 16.
    const Fault faults[] = {
        {"reads out of order", [](Observed& o) { Move(o.log, "GetElementPtr 3", "GetElementPtr 2"); }},
        {"a read after a write", [&](Observed& o) { Move(o.log, "GetElementPtr 15", "HeapFree 32"); }},
        {"a read past the samples", [&](Observed& o) { Insert(o.log, kRead16, "PreTransform 8"); }},
        {"a read outside the array",
         [](Observed& o) { Insert(o.log, Text(o.log, "GetElementPtr 16 out of range"), "PreTransform 8"); }},
        {"a read left out", [](Observed& o) { Erase(o.log, "GetElementPtr 0"); }},
        {"a write of 0 where a read belongs",
         [](Observed& o) {
             // A recorded read also has level 0, so this entry differs from the right one in its
             // kind alone.
             Replace(o.log, "GetElementPtr 3", {ExportEntry::kSetElement, 3, 0});
         }},
        {"a read outside the array where a read belongs",
         [](Observed& o) {
             Replace(o.log, "GetElementPtr 3", {ExportEntry::kGetElementPtrOutOfRange, 3, 0});
         }},
        {"the transform called twice",
         [](Observed& o) { Insert(o.log, Text(o.log, "Transform 8 1"), "Transform 8 1"); }},
        {"the transform in another mode",
         [](Observed& o) { Replace(o.log, "Transform 8 1", Text(o.log, "Transform 8 0")); }},
        {"the transform on fewer points",
         [](Observed& o) { Replace(o.log, "PreTransform 8", Text(o.log, "PreTransform 4")); }},
        {"a write before the transform", [&](Observed& o) { Move(o.log, firstWrite, "PreTransform 8"); }},
        {"a level one off",
         [&](Observed& o) {
             // The band stays right and the level is off by the least possible amount.
             Replace(o.log, lastWritten, {ExportEntry::kSetElement, 4, lastWrite.nLevel + 1});
         }},
        {"a write to another band",
         [&](Observed& o) {
             // The level stays right, so only the comparison of indices can catch this one.
             Replace(o.log, lastWritten, {ExportEntry::kSetElement, 3, lastWrite.nLevel});
         }},
        {"a band left out", [&](Observed& o) { Erase(o.log, lastWritten); }},
        {"a band too many", [&](Observed& o) { Insert(o.log, kWrite5, "HeapFree 32"); }},
        {"the level buffer before the transform", [](Observed& o) { Move(o.log, "HeapAlloc 16", "PreTransform 8"); }},
        {"a block of the wrong size", [](Observed& o) { Replace(o.log, "HeapAlloc 32", Text(o.log, "HeapAlloc 28")); }},
        {"a block not freed", [](Observed& o) { Erase(o.log, "HeapFree 16"); }},
        {"a block freed twice", [](Observed& o) { o.log.AddText("HeapFree 16"); }},
        {"a foreign block freed",
         [](Observed& o) { Replace(o.log, "HeapFree 16", Text(o.log, "HeapFree unknown block")); }},
        {"a block still live", [](Observed& o) { o.nLiveAllocations = 1; }},
        {"a wrong fold", [](Observed& o) { o.fft.input[0] += 1.0f; }},
        {"the transform on another buffer", [](Observed& o) { o.fft.bSameBuffer = false; }},
        {"an unused operation called",
         [](Observed& o) { o.log.entries.insert(o.log.entries.begin(), Text(o.log, "IHostIntArray::Unused1")); }},
    };
    for (const Fault& fault : faults) {
        // Each fault starts from a new copy, so the edits never add up.
        Observed broken = faithful;
        fault.commit(broken);
        // Any reported fault will do; which check found it is not tested.
        EXPECT_NE(CheckExportCall(expected, broken.log, broken.fft, broken.nLiveAllocations), Log{}) << fault.pszWhat;
    }
}

}
