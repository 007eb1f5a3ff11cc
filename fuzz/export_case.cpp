#include "export_case.h"

#include <algorithm>
#include <string.h>

namespace {

class ByteReader {
public:
    ByteReader(const uint8_t* pData, size_t cbData) : m_pData(pData), m_cbLeft(cbData) {}

    template <typename T> T Take()
    {
        uint64_t nValue = 0;
        for (size_t i = 0; i < sizeof(T) && m_cbLeft > 0; ++i, ++m_pData, --m_cbLeft)
            nValue |= static_cast<uint64_t>(*m_pData) << (8 * i);
        return static_cast<T>(nValue);
    }

    std::vector<uint8_t> TakeBytes(size_t cbWanted)
    {
        const size_t cbTaken = std::min(cbWanted, m_cbLeft);
        std::vector<uint8_t> bytes(m_pData, m_pData + cbTaken);
        m_pData += cbTaken;
        m_cbLeft -= cbTaken;
        return bytes;
    }

private:
    const uint8_t* m_pData;
    size_t m_cbLeft;
};

// A call's cost grows with its counts, so most are small: the bound is
// 2^bits + 1 with bits the number of bits set in nScale.
int32_t BoundedCount(int32_t nRaw, uint16_t nScale)
{
    if (nRaw < 0)
        return nRaw;
    return nRaw % ((1 << __builtin_popcount(nScale)) + 1);
}

// The four bytes at 4 * nIndex of a pool taken as endless.
uint32_t PoolWord(const std::vector<uint8_t>& pool, size_t nIndex)
{
    if (pool.empty())
        return 0;
    uint32_t nWord = 0;
    for (size_t b = 0; b < 4; ++b)
        nWord |= static_cast<uint32_t>(pool[(4 * nIndex + b) % pool.size()]) << (8 * b);
    return nWord;
}

}

ExportCase DecodeExportCase(const uint8_t* pData, size_t cbData)
{
    ByteReader reader(pData, cbData);
    ExportCase c;
    const int32_t nRawSamples = reader.Take<int32_t>();
    c.nSamples = BoundedCount(nRawSamples, reader.Take<uint16_t>());
    const int32_t nRawBands = reader.Take<int32_t>();
    c.nBands = BoundedCount(nRawBands, reader.Take<uint16_t>());
    c.nFailingAllocation = reader.Take<uint8_t>() % 3;
    c.nullMask = reader.Take<uint64_t>();
    c.bTransformWrites = reader.Take<uint8_t>() & 1;
    const std::vector<uint8_t> samplePool = reader.TakeBytes(reader.Take<uint16_t>());
    const std::vector<uint8_t> spectrumPool = reader.TakeBytes(cbData);

    c.elements.resize(std::max({ c.nSamples, c.nBands, 0 }));
    for (size_t i = 0; i < c.elements.size(); ++i)
        c.elements[i] = static_cast<int32_t>(PoolWord(samplePool, i));
    c.spectrum.resize(std::max(c.nSamples / 2, 0));
    for (size_t k = 0; k < c.spectrum.size(); ++k) {
        const uint32_t nBits = PoolWord(spectrumPool, k);
        memcpy(&c.spectrum[k], &nBits, sizeof nBits);
    }
    return c;
}
