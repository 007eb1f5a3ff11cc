// Numbers as a file stores them, least significant byte first (RIFF) or
// most significant first (RIFX).
#ifndef REFERENCE_HOST_HOST_APP_SOUND_BYTE_ORDER_H
#define REFERENCE_HOST_HOST_APP_SOUND_BYTE_ORDER_H

#include <stddef.h>
#include <stdint.h>

// The unsigned number in the cbValue bytes at p, 1 to 8.
inline uint64_t ReadUnsigned(const uint8_t* p, size_t cbValue, bool bBigEndian)
{
    uint64_t nValue = 0;
    for (size_t i = 0; i < cbValue; ++i)
        nValue = nValue << 8 | p[bBigEndian ? i : cbValue - 1 - i];
    return nValue;
}

inline uint16_t Read16(const uint8_t* p, bool bBigEndian)
{
    return static_cast<uint16_t>(ReadUnsigned(p, 2, bBigEndian));
}

inline uint32_t Read32(const uint8_t* p, bool bBigEndian)
{
    return static_cast<uint32_t>(ReadUnsigned(p, 4, bBigEndian));
}

#endif
