// SHA-256 (FIPS 180-4), for telling whether a Sonabar.dll is the very file
// a release holds: the hash README.txt and certutil print.
#ifndef REFERENCE_HOST_SHA256_SHA256_H
#define REFERENCE_HOST_SHA256_SHA256_H

#include <stddef.h>
#include <stdint.h>
#include <string>

class Sha256 {
public:
    Sha256();

    void Update(const void* pData, size_t cbData);
    // The hash of everything given, as 64 lower-case hexadecimal digits;
    // the object then holds nothing more to hash.
    std::string HexDigest();

private:
    void Compress(const uint8_t* pBlock);

    uint32_t m_state[8];
    uint64_t m_cbTotal = 0;
    uint8_t m_block[64];
    size_t m_cbBlock = 0;
};

#endif
