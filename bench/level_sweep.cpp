#include "level_sweep.h"

#include "straightforward.h"

#include "spectrum_math.h"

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

bool Agrees(float fX, float fY)
{
    const int32_t nLibrary = BinLevel(fX, fY);
    const int32_t nStraightforward = StraightforwardLevel(fX, fY);
    if (nLibrary == nStraightforward)
        return true;
    fprintf(stderr, "MISMATCH: level of (%a, %a) is %d from the library, %d straightforward\n", fX, fY, nLibrary,
            nStraightforward);
    return false;
}

}

bool SweepLevels()
{
    // Every kStride-th float up to infinity as one part, each with a partner
    // of its own size and scrambled digits, so both parts count.
    long nChecked = 0;
    const uint32_t nInfinity = 0x7F800000u;
    for (uint32_t nBits = 0; nBits <= nInfinity; nBits += kStride, ++nChecked) {
        const uint32_t nPartner = (nBits & 0x7F800000u) | ((nBits * 2654435761u) >> 9);
        if (!Agrees(FloatFromBits(nBits), FloatFromBits(nPartner)))
            return false;
    }
    // Next to every step two floats can reach: a real part within 16 floats
    // of the step's magnitude and imaginary parts from 2^-12 to 2^-40 of it.
    for (int32_t nLevel = BinLevel(0x1p-149f, 0.0f); nLevel <= BinLevel(0x1p127f, 0x1p127f); ++nLevel) {
        float fX = static_cast<float>(exp((nLevel + 525) / 35.0));
        for (int i = 0; i < 16; ++i)
            fX = nextafterf(fX, 0.0f);
        for (int i = 0; i <= 32; ++i, fX = nextafterf(fX, INFINITY))
            for (int nShift = 12; nShift <= 40; ++nShift, ++nChecked)
                if (!Agrees(fX, ldexpf(fX, -nShift)))
                    return false;
    }
    printf("levels of %ld component pairs agree with the straightforward ones\n", nChecked);
    return true;
}
