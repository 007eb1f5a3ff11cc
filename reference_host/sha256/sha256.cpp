#include "reference_host/sha256/sha256.h"

#include <string.h>

namespace {

const uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

const uint32_t kInitialState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

uint32_t RotateRight(uint32_t n, int nBits)
{
    return n >> nBits | n << (32 - nBits);
}

}

Sha256::Sha256()
{
    memcpy(m_state, kInitialState, sizeof m_state);
}

void Sha256::Compress(const uint8_t* pBlock)
{
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = static_cast<uint32_t>(pBlock[4 * i]) << 24 | static_cast<uint32_t>(pBlock[4 * i + 1]) << 16 |
               static_cast<uint32_t>(pBlock[4 * i + 2]) << 8 | pBlock[4 * i + 3];
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ w[i - 15] >> 3;
        const uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ w[i - 2] >> 10;
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t v[8];
    memcpy(v, m_state, sizeof v);
    for (int i = 0; i < 64; ++i) {
        const uint32_t s1 = RotateRight(v[4], 6) ^ RotateRight(v[4], 11) ^ RotateRight(v[4], 25);
        const uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const uint32_t t1 = v[7] + s1 + choice + kRoundConstants[i] + w[i];
        const uint32_t s0 = RotateRight(v[0], 2) ^ RotateRight(v[0], 13) ^ RotateRight(v[0], 22);
        const uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        memmove(v + 1, v, 7 * sizeof v[0]);
        v[4] += t1;
        v[0] = t1 + s0 + majority;
    }
    for (int i = 0; i < 8; ++i)
        m_state[i] += v[i];
}

void Sha256::Update(const void* pData, size_t cbData)
{
    const uint8_t* p = static_cast<const uint8_t*>(pData);
    m_cbTotal += cbData;
    while (cbData > 0) {
        const size_t cbTake = cbData < sizeof m_block - m_cbBlock ? cbData : sizeof m_block - m_cbBlock;
        memcpy(m_block + m_cbBlock, p, cbTake);
        m_cbBlock += cbTake;
        p += cbTake;
        cbData -= cbTake;
        if (m_cbBlock == sizeof m_block) {
            Compress(m_block);
            m_cbBlock = 0;
        }
    }
}

std::string Sha256::HexDigest()
{
    // A one bit, zeros up to 8 bytes short of a block, and the length in bits.
    const uint64_t nBits = m_cbTotal * 8;
    const uint8_t kOne = 0x80;
    Update(&kOne, 1);
    const uint8_t kZero = 0;
    while (m_cbBlock != sizeof m_block - 8)
        Update(&kZero, 1);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<uint8_t>(nBits >> (56 - 8 * i));
    Update(length, sizeof length);
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint32_t nWord : m_state)
        for (int nShift = 28; nShift >= 0; nShift -= 4)
            hex += kDigits[nWord >> nShift & 0xF];
    return hex;
}
