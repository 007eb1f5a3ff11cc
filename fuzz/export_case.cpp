#include "fuzz/export_case.h"

#include <algorithm>
#include <cmath>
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

    // The next cbWanted bytes, or as many as are left; cbTaken says how many.
    const uint8_t* TakeBytes(size_t cbWanted, size_t& cbTaken)
    {
        const uint8_t* pBytes = m_pData;
        cbTaken = std::min(cbWanted, m_cbLeft);
        m_pData += cbTaken;
        m_cbLeft -= cbTaken;
        return pBytes;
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

// The words of a pool of bytes taken as endless, one after another: the
// n-th is the four bytes at 4 * n.
class PoolWords {
public:
    PoolWords(const uint8_t* pPool, size_t cbPool) : m_pPool(pPool), m_cbPool(cbPool) {}

    uint32_t Next()
    {
        if (m_cbPool == 0)
            return 0;
        uint32_t nWord = 0;
        if (m_cbPool - m_nAt >= 4) {
            // Most words: no wrap within them.
            const uint8_t* pWord = m_pPool + m_nAt;
            nWord = pWord[0] | pWord[1] << 8 | pWord[2] << 16 | static_cast<uint32_t>(pWord[3]) << 24;
            m_nAt += 4;
        } else {
            for (size_t b = 0; b < 4; ++b) {
                nWord |= static_cast<uint32_t>(m_pPool[m_nAt]) << (8 * b);
                if (++m_nAt == m_cbPool)
                    m_nAt = 0;
            }
        }
        if (m_nAt == m_cbPool)
            m_nAt = 0;
        return nWord;
    }

private:
    const uint8_t* m_pPool;
    size_t m_cbPool;
    size_t m_nAt = 0;
};

// Bits 0-15 pick the level, 16-21 how far beside it, 22-24 the signs and
// the order of the two parts.
void NearLevelStep(uint32_t nWord, float& fFirst, float& fSecond)
{
    // Levels whose magnitude and its small remainder are normal floats, for
    // the remainder's precision; up to FLT_MAX.
    const int32_t nLevel = static_cast<int32_t>(nWord % 5780) - 3200;
    const int nDistance = (nWord >> 16) & 63; // 0: as close as it gets
    const double dOffset =
        nDistance == 0 ? 0.0 : ((nDistance & 1) ? 1.0 : 5.0) * std::pow(10.0, -6 - (nDistance >> 1) % 8);
    const double dLevel = nLevel + ((nWord >> 22) & 1 ? -dOffset : dOffset);
    const double dMagnitude = std::exp((dLevel / 1.75 + 300) / 20);
    // x, the float just below the magnitude, and y the rest: the pair's
    // magnitude in double lands within about 1e-13 of the level wanted.
    float fX = static_cast<float>(dMagnitude);
    if (fX > dMagnitude)
        fX = std::nextafter(fX, 0.0f);
    float fY = static_cast<float>(std::sqrt(dMagnitude * dMagnitude - static_cast<double>(fX) * fX));
    if ((nWord >> 23) & 1)
        fX = -fX;
    if ((nWord >> 24) & 1)
        std::swap(fX, fY);
    fFirst = fX;
    fSecond = fY;
}

}

void DecodeExportCase(const uint8_t* pData, size_t cbData, ExportCase& c)
{
    ByteReader reader(pData, cbData);
    const int32_t nRawSamples = reader.Take<int32_t>();
    c.nSamples = BoundedCount(nRawSamples, reader.Take<uint16_t>());
    const int32_t nRawBands = reader.Take<int32_t>();
    c.nBands = BoundedCount(nRawBands, reader.Take<uint16_t>());
    c.nFailingAllocation = reader.Take<uint8_t>() % 3;
    c.nullMask = reader.Take<uint64_t>();
    c.output = static_cast<ExportCase::Output>(reader.Take<uint8_t>() % 3);
    size_t cbSamplePool;
    const uint8_t* pSamplePool = reader.TakeBytes(reader.Take<uint16_t>(), cbSamplePool);
    size_t cbSpectrumPool;
    const uint8_t* pSpectrumPool = reader.TakeBytes(cbData, cbSpectrumPool);

    c.elements.resize(std::max({c.nSamples, c.nBands, 0}));
    PoolWords samples(pSamplePool, cbSamplePool);
    for (int32_t& nElement : c.elements)
        nElement = static_cast<int32_t>(samples.Next());
    c.spectrum.resize(std::max(c.nSamples / 2, 0));
    PoolWords words(pSpectrumPool, cbSpectrumPool);
    for (float& fValue : c.spectrum) {
        const uint32_t nBits = words.Next();
        memcpy(&fValue, &nBits, sizeof nBits);
    }
    if (c.output == ExportCase::kNearLevelSteps) {
        const size_t nBins = c.spectrum.size() / 2;
        PoolWords steps(pSpectrumPool, cbSpectrumPool);
        for (size_t k = 0; k < nBins; ++k)
            NearLevelStep(steps.Next(), c.spectrum[k], c.spectrum[k + nBins]);
    }
}
