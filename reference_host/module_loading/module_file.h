// A module file as the host tells the user which one it plays through:
// where it is, its version, its SHA-256, and its first bytes.
#ifndef REFERENCE_HOST_MODULE_LOADING_MODULE_FILE_H
#define REFERENCE_HOST_MODULE_LOADING_MODULE_FILE_H

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

// path made absolute, as the loader takes it.
std::wstring FullPath(const std::wstring& path);

// Up to cbMost of the file's first bytes; none when it cannot be read.
std::vector<uint8_t> FileHead(const std::wstring& path, size_t cbMost);

// The SHA-256 of the file's bytes in hexadecimal; empty when it cannot be read.
std::string FileSha256(const std::wstring& path);

// The version a module says it is: the ProductVersion string of its
// version resource (a label such as 1.2.0-dev.5+g1a2b3c4d5e6f), or where it
// has none its fixed file version, as "1.1.0", with a fourth part only when
// it is not 0; empty when the file carries neither.
std::string FileVersion(const std::wstring& path);

#endif
