/*
 * Examines a path before it is written to, and writes output so that the target is replaced only
 * when everything succeeded. OutputFile collects bytes in m_pending, flushes them to a temporary
 * file beside the target, and Commit moves that file into place. An object destroyed before Commit
 * deletes its temporary file. The first failure is remembered in m_bFailed and makes later Write
 * and Commit calls return false. Standard output, named "-", is written directly and is never
 * closed here.
 */
#include "output_file.h"

#include "error_text.h"
#include "text_encoding.h"

#include <stdio.h>

namespace {

// Rows are gathered into writes of about this many bytes.
const size_t kWriteBytes = 1 << 16;

std::string FullPathKey(const std::wstring& path)
{
    wchar_t full[MAX_PATH * 4];
    const DWORD nLength = GetFullPathNameW(path.c_str(), sizeof full / sizeof full[0], full, nullptr);
    // When the buffer is too small the call returns the size it needs, so a length at or above the
    // buffer's means the path is used as given.
    std::wstring key = nLength > 0 && nLength < sizeof full / sizeof full[0] ? full : path;
    // Upper case makes spellings that differ only in case compare equal.
    CharUpperBuffW(&key[0], static_cast<DWORD>(key.size()));
    return "path " + Utf8(key);
}

}

FileFacts ExamineFile(const std::string& path)
{
    FileFacts facts;
    const std::wstring wide = Utf16(path);
    // Access 0 is enough to query a file's facts without the right to read it, and backup
    // semantics are needed to open a directory.
    const HANDLE hFile = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info;
    if (hFile == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(hFile, &info)) {
        if (hFile != INVALID_HANDLE_VALUE)
            CloseHandle(hFile);
        facts.bExists = GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
        facts.identity = FullPathKey(wide);
        return facts;
    }
    CloseHandle(hFile);
    facts.bExists = true;
    facts.bIsDirectory = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    char identity[64];
    // Volume serial and file index identify the file itself, so two paths to one file, such as
    // hard links, give the same identity. The "file " and "path " prefixes keep the two kinds of
    // key apart.
    snprintf(identity, sizeof identity, "file %08lx %08lx%08lx", info.dwVolumeSerialNumber, info.nFileIndexHigh,
             info.nFileIndexLow);
    facts.identity = identity;
    facts.cbSize = static_cast<uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    if (!facts.bIsDirectory && facts.cbSize > 0) {
        if (FILE* pFile = _wfopen(wide.c_str(), L"rb")) {
            char head[kOutputHeadBytes];
            facts.head.assign(head, fread(head, 1, sizeof head, pFile));
            fclose(pFile);
        }
    }
    return facts;
}

OutputFile::~OutputFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE && !m_bStandardOutput) {
        // Closed before deleting, because the file was opened without sharing and cannot be
        // deleted while the handle is open.
        CloseHandle(m_hFile);
        DeleteFileW(m_temporary.c_str());
    }
}

bool OutputFile::Open(const std::string& target)
{
    if (target == "-") {
        m_bStandardOutput = true;
        m_hFile = GetStdHandle(STD_OUTPUT_HANDLE);
        return true;
    }
    m_target = Utf16(target);
    // For "out.csv" in process 1234 this is "out.csv.1234.tmp". Being in the same directory, it
    // can be renamed over the target; CREATE_NEW refuses a name already taken.
    m_temporary = m_target + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    m_hFile = CreateFileW(m_temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    return m_hFile != INVALID_HANDLE_VALUE || Fail("cannot write: " + LastErrorText());
}

bool OutputFile::Write(const std::string& bytes)
{
    if (m_bFailed)
        return false;
    m_pending += bytes;
    return m_pending.size() < kWriteBytes || Flush();
}

bool OutputFile::Flush()
{
    size_t nDone = 0;
    // WriteFile may accept fewer bytes than asked, so the rest is offered again. A success that
    // wrote nothing counts as a failure, or the loop would not end.
    while (nDone < m_pending.size()) {
        DWORD cbWritten = 0;
        if (!WriteFile(m_hFile, m_pending.data() + nDone, static_cast<DWORD>(m_pending.size() - nDone), &cbWritten,
                       nullptr) ||
            cbWritten == 0)
            return Fail("cannot write: " + LastErrorText());
        nDone += cbWritten;
    }
    m_pending.clear();
    return true;
}

bool OutputFile::Commit()
{
    if (m_bFailed || !Flush())
        return false;
    if (m_bStandardOutput)
        return true;
    const bool bClosed = CloseHandle(m_hFile) != 0;
    // Marks the file as no longer owned, so the destructor neither closes the handle again nor
    // deletes anything.
    m_hFile = INVALID_HANDLE_VALUE;
    if (!bClosed || !MoveFileExW(m_temporary.c_str(), m_target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        // The text is taken before DeleteFileW can change the last error.
        const std::string error = "cannot write: " + LastErrorText();
        DeleteFileW(m_temporary.c_str());
        return Fail(error);
    }
    return true;
}

bool OutputFile::Fail(const std::string& what)
{
    m_bFailed = true;
    m_error = what;
    return false;
}
