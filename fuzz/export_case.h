// One call of the export as the fuzzer's bytes describe it: the counts, the
// host's array, which element addresses are null, which allocation fails
// and what the transform leaves in the buffer.
#ifndef FUZZ_EXPORT_CASE_H
#define FUZZ_EXPORT_CASE_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

struct ExportCase {
    int32_t nSamples = 0;
    int32_t nBands = 0;
    // max(nSamples, nBands, 0) elements, so every decided write lands.
    std::vector<int32_t> elements;
    // GetElementPtr(i) answers null when bit i % 64 is set.
    uint64_t nullMask = 0;
    // 1 for the call's first allocation, 2 for its second, 0 for none.
    int nFailingAllocation = 0;
    // What the transform leaves: the buffer as it was (as the real one does
    // for counts it rejects), or `spectrum`.
    enum Output { kLeavesBuffer, kAnyFloats, kNearLevelSteps } output = kLeavesBuffer;
    // nSamples / 2 values (none for counts below 2).
    std::vector<float> spectrum;

    bool IsNull(int32_t nIndex) const { return (nullMask >> (static_cast<uint32_t>(nIndex) % 64)) & 1; }
};

// Layout, little-endian, missing bytes read as 0:
//   int32 samples, uint16 sample scale, int32 bands, uint16 band scale,
//   uint8 failing allocation, uint64 null mask, uint8 output,
//   uint16 sample pool size, the sample pool, the spectrum pool.
// A negative count is taken as it is; a positive one modulo 2^bits + 1,
// bits being the number of bits set in its scale: small counts are common
// and every count up to 65536 (16384 bins, or as many bands) is possible.
// Elements and spectrum words repeat their pool; an empty pool gives zeros.
// A spectrum word is a float's bits for kAnyFloats; for kNearLevelSteps
// the word of bin k makes the pair at k and k + nSamples / 4 one whose
// level lies at or just beside a whole number, where a level computed any
// other way than the plain formula is most likely to come out different.
// The case's vectors keep their memory, so a fuzzer that decodes every
// input into one case obtains none per input.
void DecodeExportCase(const uint8_t* pData, size_t cbData, ExportCase& c);

#endif
