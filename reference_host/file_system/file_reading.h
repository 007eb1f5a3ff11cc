// Reading a file by its wide path: a C file that closes itself, and a
// file's first bytes.
#ifndef REFERENCE_HOST_FILE_SYSTEM_FILE_READING_H
#define REFERENCE_HOST_FILE_SYSTEM_FILE_READING_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <memory>
#include <string>
#include <vector>

struct FileCloser {
    void operator()(FILE* pFile) const { fclose(pFile); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// The file at path open for reading its bytes, or null with errno saying why.
FilePtr OpenForReading(const std::wstring& path);

// Up to cbMost of the file's first bytes; none when it cannot be read.
std::vector<uint8_t> FileHead(const std::wstring& path, size_t cbMost);

#endif
