// A module file as the host tells the user which one it plays through:
// its SHA-256, read from the bytes the loader maps, and its version.
#ifndef REFERENCE_HOST_MODULE_LOADING_MODULE_FILE_H
#define REFERENCE_HOST_MODULE_LOADING_MODULE_FILE_H

#include <windows.h>

#include <string>

// A file open for reading that no one may write, rename or delete while
// it is open, so that the bytes hashed are the bytes the loader then maps.
class HeldFile {
public:
    explicit HeldFile(const std::wstring& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // The SHA-256 of the file's bytes in hexadecimal; false, with
    // GetLastError saying why, when they cannot be read.
    bool Sha256(std::string& sha256) const;

private:
    HANDLE m_hFile;
    DWORD m_nOpenError;
};

// The version a module says it is: its ProductVersion text, else its fixed
// file version as "1.1.0", with a fourth part only when it is not 0; empty
// when the file carries neither.
std::wstring ModuleVersion(const std::wstring& path);

#endif
