#include "reference_host/host_app/outputs/file_facts.h"

#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/file_system/file_reading.h"
#include "reference_host/file_system/full_path.h"

#include <stdio.h>
#include <string.h>

namespace {

std::string FullPathKey(const std::wstring& path)
{
    std::wstring key = FullPath(path);
    CharUpperBuffW(&key[0], static_cast<DWORD>(key.size()));
    return "path " + Utf8(key);
}

// A file's number as GetFileInformationByHandle gives it in 64 bits and
// FileIdInfo in 128, whose upper half is 0 on NTFS: spelled the same by both.
std::string FileNumber(uint64_t nHigh, uint64_t nLow)
{
    char number[40];
    if (nHigh == 0)
        snprintf(number, sizeof number, "%016llx", static_cast<unsigned long long>(nLow));
    else
        snprintf(number, sizeof number, "%016llx%016llx", static_cast<unsigned long long>(nHigh),
                 static_cast<unsigned long long>(nLow));
    return number;
}

// FileIdInfo's volume serial number is 64 bits, of which the file
// information gives the lower 32.
std::string Identity(uint32_t nVolume, const std::string& number)
{
    char volume[16];
    snprintf(volume, sizeof volume, "%08lx", static_cast<unsigned long>(nVolume));
    return "file " + std::string(volume) + " " + number;
}

bool IdentityFromFileInformation(HANDLE hFile, FileFacts& facts)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(hFile, &info))
        return false;
    facts.number = FileNumber(0, static_cast<uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow);
    facts.identity = Identity(info.dwVolumeSerialNumber, facts.number);
    return true;
}

// Windows 8 and later. Wine gives the number but volume 0 of a file that a
// Unix shell opened for the program, whose file information it refuses.
bool IdentityFromFileId(HANDLE hFile, FileFacts& facts)
{
    FILE_ID_INFO id;
    if (!GetFileInformationByHandleEx(hFile, FileIdInfo, &id, sizeof id))
        return false;
    uint64_t nLow, nHigh;
    memcpy(&nLow, id.FileId.Identifier, sizeof nLow);
    memcpy(&nHigh, id.FileId.Identifier + sizeof nLow, sizeof nHigh);
    facts.number = FileNumber(nHigh, nLow);
    const uint32_t nVolume = static_cast<uint32_t>(id.VolumeSerialNumber);
    if (nVolume == 0)
        return false;
    facts.identity = Identity(nVolume, facts.number);
    return true;
}

// The file at the path the handle is open on, if it has the number the
// handle told: a file renamed in between is not taken for it.
bool IdentityFromFinalPath(HANDLE hFile, FileFacts& facts)
{
    const std::wstring path = FinalPath(hFile);
    const HANDLE hAgain = path.empty() ? INVALID_HANDLE_VALUE : OpenToExamine(path);
    if (hAgain == INVALID_HANDLE_VALUE)
        return false;
    FileFacts again;
    const bool bKnown = IdentityFromFileInformation(hAgain, again) || IdentityFromFileId(hAgain, again);
    CloseHandle(hAgain);
    if (!bKnown || (!facts.number.empty() && again.number != facts.number))
        return false;
    facts.identity = again.identity;
    facts.number = again.number;
    return true;
}

// Which file hFile is, from the first of the ways Windows tells that works.
void LearnIdentity(HANDLE hFile, FileFacts& facts)
{
    if (!IdentityFromFileInformation(hFile, facts) && !IdentityFromFileId(hFile, facts))
        IdentityFromFinalPath(hFile, facts);
}

}

HANDLE OpenToExamine(const std::wstring& path)
{
    return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool IsOnDisk(HANDLE hFile)
{
    return GetFileType(hFile) == FILE_TYPE_DISK;
}

std::wstring FinalPath(HANDLE hFile)
{
    std::wstring final(GetFinalPathNameByHandleW(hFile, nullptr, 0, FILE_NAME_NORMALIZED), L'\0');
    const DWORD nLength =
        GetFinalPathNameByHandleW(hFile, &final[0], static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    if (nLength == 0 || nLength >= final.size())
        return L"";
    final.resize(nLength);
    return final;
}

FileFacts ExamineOpenFile(HANDLE hFile)
{
    FileFacts facts;
    if (!IsOnDisk(hFile))
        return facts;
    facts.bExists = true;
    LearnIdentity(hFile, facts);
    FILE_STANDARD_INFO standard;
    if (GetFileInformationByHandleEx(hFile, FileStandardInfo, &standard, sizeof standard)) {
        facts.bIsDirectory = standard.Directory != FALSE;
        facts.cbSize = static_cast<uint64_t>(standard.EndOfFile.QuadPart);
    } else {
        // Not known to be empty, so not to be written over as if it were.
        facts.cbSize = UINT64_MAX;
    }
    return facts;
}

FileFacts ExamineFile(const std::string& path)
{
    const std::wstring wide = Utf16(path);
    const HANDLE hFile = OpenToExamine(wide);
    FileFacts facts;
    if (hFile == INVALID_HANDLE_VALUE) {
        // An existing file that cannot be opened stays unknown.
        facts.bExists = GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
        facts.cbSize = facts.bExists ? UINT64_MAX : 0;
        if (!facts.bExists)
            facts.identity = FullPathKey(wide);
        return facts;
    }
    if (!IsOnDisk(hFile)) {
        CloseHandle(hFile);
        facts.bExists = facts.bIsDevice = true;
        facts.identity = FullPathKey(wide);
        return facts;
    }
    facts = ExamineOpenFile(hFile);
    CloseHandle(hFile);
    if (!facts.bIsDirectory && facts.cbSize > 0) {
        const std::vector<uint8_t> head = FileHead(wide, kOutputHeadBytes);
        facts.head.assign(head.begin(), head.end());
    }
    return facts;
}
