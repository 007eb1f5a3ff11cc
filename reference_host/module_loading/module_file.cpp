#include "reference_host/module_loading/module_file.h"

#include "reference_host/sha256/sha256.h"

#include <stdio.h>

#include <vector>

namespace {

// The version information block of the file, or none.
std::vector<char> VersionInfo(const std::wstring& path)
{
    DWORD nHandle = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(path.c_str(), &nHandle));
    if (!info.empty() && !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()))
        info.clear();
    return info;
}

// The ProductVersion text in the first language the block lists that has one.
std::wstring ProductVersionText(std::vector<char>& info)
{
    struct Translation {
        WORD nLanguage, nCodePage;
    }* pTranslations = nullptr;
    UINT cbTranslations = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&pTranslations),
                        &cbTranslations))
        return L"";
    for (UINT i = 0; i < cbTranslations / sizeof *pTranslations; ++i) {
        wchar_t key[64];
        swprintf(key, sizeof key / sizeof *key, L"\\StringFileInfo\\%04x%04x\\ProductVersion",
                 pTranslations[i].nLanguage, pTranslations[i].nCodePage);
        wchar_t* pszText = nullptr;
        UINT nLength = 0;
        if (VerQueryValueW(info.data(), key, reinterpret_cast<void**>(&pszText), &nLength) && pszText &&
            pszText[0] != L'\0')
            return pszText;
    }
    return L"";
}

std::wstring FixedFileVersion(std::vector<char>& info)
{
    VS_FIXEDFILEINFO* pFixed = nullptr;
    UINT cbFixed = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&pFixed), &cbFixed) || cbFixed < sizeof *pFixed)
        return L"";
    std::wstring version = std::to_wstring(HIWORD(pFixed->dwFileVersionMS)) + L"." +
                           std::to_wstring(LOWORD(pFixed->dwFileVersionMS)) + L"." +
                           std::to_wstring(HIWORD(pFixed->dwFileVersionLS));
    if (LOWORD(pFixed->dwFileVersionLS) != 0)
        version += L"." + std::to_wstring(LOWORD(pFixed->dwFileVersionLS));
    return version;
}

}

HeldFile::HeldFile(const std::wstring& path)
    // Shared with readers alone: the loader reads it too.
    : m_hFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)),
      m_nOpenError(GetLastError())
{
}

HeldFile::~HeldFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
}

bool HeldFile::Sha256(std::string& sha256) const
{
    if (m_hFile == INVALID_HANDLE_VALUE) {
        SetLastError(m_nOpenError);
        return false;
    }
    LARGE_INTEGER start = {};
    if (!SetFilePointerEx(m_hFile, start, nullptr, FILE_BEGIN))
        return false;
    ::Sha256 sha;
    std::vector<uint8_t> buffer(64 * 1024);
    DWORD cbRead = 0;
    do {
        if (!ReadFile(m_hFile, buffer.data(), static_cast<DWORD>(buffer.size()), &cbRead, nullptr))
            return false;
        sha.Update(buffer.data(), cbRead);
    } while (cbRead > 0);
    sha256 = sha.HexDigest();
    return true;
}

std::wstring ModuleVersion(const std::wstring& path)
{
    std::vector<char> info = VersionInfo(path);
    if (info.empty())
        return L"";
    const std::wstring product = ProductVersionText(info);
    return product.empty() ? FixedFileVersion(info) : product;
}
