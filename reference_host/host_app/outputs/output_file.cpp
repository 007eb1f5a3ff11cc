#include "reference_host/host_app/outputs/output_file.h"

#include "reference_host/host_app/outputs/file_facts.h"
#include "reference_host/host_app/text/error_text.h"
#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/file_system/full_path.h"

namespace {

// Rows are gathered into writes of about this many bytes.
const size_t kWriteBytes = 1 << 16;

// The attributes a replaced output keeps: not read-only, which refuses the replacement.
const DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Moves the complete temporary file to the target. An existing target is
// replaced the way Windows replaces a file, keeping its attributes and
// security settings; Wine's ReplaceFileW keeps no attributes, so the
// temporary file takes them first.
bool PutInPlace(const std::wstring& temporary, const std::wstring& target)
{
    const DWORD nAttributes = GetFileAttributesW(target.c_str());
    // With no target there is nothing to replace, and ReplaceFileW needs an existing file. Without
    // MOVEFILE_REPLACE_EXISTING the move fails if a target has appeared in the meantime.
    if (nAttributes == INVALID_FILE_ATTRIBUTES)
        return MoveFileExW(temporary.c_str(), target.c_str(), 0) != 0;
    const DWORD nKept = nAttributes & kKeptAttributes;
    SetFileAttributesW(temporary.c_str(), nKept != 0 ? nKept : FILE_ATTRIBUTE_NORMAL);
    // The flag lets the replacement go through even when attributes or access lists cannot be
    // merged.
    return ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                        nullptr) != 0;
}

}

OutputFile::~OutputFile()
{
    Discard();
}

// An output not committed leaves nothing behind.
void OutputFile::Discard()
{
    if (m_hFile == INVALID_HANDLE_VALUE || m_bStandardOutput)
        return;
    CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    if (!m_bDevice)
        DeleteFileW(m_temporary.c_str());
}

bool OutputFile::Open(const std::string& target)
{
    if (target == "-") {
        m_bStandardOutput = true;
        m_hFile = GetStdHandle(STD_OUTPUT_HANDLE);
        return true;
    }
    const std::wstring path = Utf16(target);
    m_target = FullPath(path);
    const HANDLE hExisting = OpenToExamine(path);
    if (hExisting != INVALID_HANDLE_VALUE) {
        m_bDevice = !IsOnDisk(hExisting);
        const std::wstring final = m_bDevice ? L"" : FinalPath(hExisting);
        if (!final.empty())
            m_target = final;
        CloseHandle(hExisting);
    }
    // A device or a pipe holds no file to keep: it takes the bytes as they come.
    if (m_bDevice) {
        m_hFile = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
        return m_hFile != INVALID_HANDLE_VALUE || Fail(LastErrorText());
    }
    m_temporary = m_target + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    m_hFile = CreateFileW(m_temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file at the temporary name is someone's own: it is kept, and named.
    if (m_hFile == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
        return Fail("a file is in the way of its temporary file beside it, " +
                    Utf8(m_temporary.substr(m_temporary.find_last_of(L"\\/") + 1)));
    if (m_hFile == INVALID_HANDLE_VALUE)
        return Fail(LastErrorText());
    m_atFault.reset(new FaultUndo([this] { Discard(); }));
    return true;
}

bool OutputFile::Write(const std::string& bytes)
{
    if (m_bFailed)
        return false;
    m_pending += bytes;
    // With 65530 bytes pending, a 40-byte row makes 65570, which reaches 65536 and flushes
    // everything. Smaller amounts wait for a later Write or for Commit.
    return m_pending.size() < kWriteBytes || Flush();
}

bool OutputFile::Flush()
{
    size_t nDone = 0;
    while (nDone < m_pending.size()) {
        DWORD cbWritten = 0;
        if (!WriteFile(m_hFile, m_pending.data() + nDone, static_cast<DWORD>(m_pending.size() - nDone), &cbWritten,
                       nullptr) ||
            cbWritten == 0)
            return Fail(LastErrorText());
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
    m_hFile = INVALID_HANDLE_VALUE;
    if (m_bDevice)
        return bClosed || Fail(LastErrorText());
    if (!bClosed || !PutInPlace(m_temporary, m_target)) {
        const std::string error = LastErrorText();
        DeleteFileW(m_temporary.c_str());
        return Fail(error);
    }
    return true;
}

bool OutputFile::Fail(const std::string& what)
{
    // Returning false lets callers write "condition || Fail(...)" and return the result directly.
    m_bFailed = true;
    m_error = what;
    return false;
}
