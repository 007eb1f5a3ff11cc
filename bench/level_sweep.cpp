#include "bench/level_sweep.h"

#include "sonabar/spectrum/spectrum_math.h"
#include "testing/plain_model/plain_model.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

const uint32_t kStride = 32; // every 32nd positive float

float FloatFromBits(uint32_t nBits)
{
    float f;
    memcpy(&f, &nBits, sizeof f);
    return f;
}

// Pairs gathered into runs, as the export has its reported bins, and the
// library's levels of each run against the plain model's.
class RunSweep {
public:
    bool Add(float fX, float fY)
    {
        m_xs[m_nCount] = fX;
        m_ys[m_nCount] = fY;
        ++m_nChecked;
        return ++m_nCount < kRun || Check();
    }
    bool Check()
    {
        LevelsOfBins(m_xs, m_ys, m_nCount, m_levels);
        for (int32_t i = 0; i < m_nCount; ++i) {
            const int32_t nPlain = PlainBinLevel(m_xs[i], m_ys[i]);
            if (m_levels[i] != nPlain) {
                fprintf(stderr, "MISMATCH: level of (%a, %a) is %d from the library, %d plain\n", m_xs[i], m_ys[i],
                        m_levels[i], nPlain);
                return false;
            }
        }
        m_nCount = 0;
        return true;
    }
    long Checked() const { return m_nChecked; }

private:
    static const int32_t kRun = 1023; // a run of every length modulo 4 at the end
    float m_xs[kRun];
    float m_ys[kRun];
    int32_t m_levels[kRun];
    int32_t m_nCount = 0;
    long m_nChecked = 0;
};

}

bool SweepLevels()
{
    // Every kStride-th float up to infinity as one part, each with a partner
    // of its own size and scrambled digits, so both parts count.
    RunSweep sweep;
    const uint32_t nInfinity = 0x7F800000u;
    for (uint32_t nBits = 0; nBits <= nInfinity; nBits += kStride) {
        const uint32_t nPartner = (nBits & 0x7F800000u) | ((nBits * 2654435761u) >> 9);
        if (!sweep.Add(FloatFromBits(nBits), FloatFromBits(nPartner)))
            return false;
    }
    // Next to every step two floats can reach: a real part within 16 floats
    // of the step's magnitude and imaginary parts from 2^-12 to 2^-40 of it.
    for (int32_t nLevel = PlainBinLevel(0x1p-149f, 0.0f); nLevel <= PlainBinLevel(0x1p127f, 0x1p127f); ++nLevel) {
        float fX = static_cast<float>(exp((nLevel + 525) / 35.0));
        for (int i = 0; i < 16; ++i)
            fX = nextafterf(fX, 0.0f);
        for (int i = 0; i <= 32; ++i, fX = nextafterf(fX, INFINITY))
            for (int nShift = 12; nShift <= 40; ++nShift)
                if (!sweep.Add(fX, ldexpf(fX, -nShift)))
                    return false;
    }
    if (!sweep.Check())
        return false;
    printf("levels of %ld component pairs agree with the plain model's\n", sweep.Checked());
    return true;
}
