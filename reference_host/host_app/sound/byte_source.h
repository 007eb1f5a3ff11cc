// Where the sound-file reader gets its bytes: an open file or a buffer in
// memory, so the reader can be fed from either.
#ifndef REFERENCE_HOST_HOST_APP_SOUND_BYTE_SOURCE_H
#define REFERENCE_HOST_HOST_APP_SOUND_BYTE_SOURCE_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies up to cbWanted bytes to pBuffer; fewer only at the end of the input.
    virtual size_t Read(void* pBuffer, size_t cbWanted) = 0;
};

class MemorySource : public ByteSource {
public:
    MemorySource(const uint8_t* pData, size_t cbData) : m_pData(pData), m_cbLeft(cbData) {}
    size_t Read(void* pBuffer, size_t cbWanted) override;

private:
    const uint8_t* m_pData;
    size_t m_cbLeft;
};

// Reads a file the caller opened in binary mode and still owns.
class FileSource : public ByteSource {
public:
    explicit FileSource(FILE* pFile) : m_pFile(pFile) {}
    size_t Read(void* pBuffer, size_t cbWanted) override;

private:
    FILE* m_pFile;
};

#endif
