#include "reference_host/module_loading/module_file.h"

#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/module_loading/sha256.h"

#include <stdio.h>
#include <wchar.h>
#include <windows.h>

#include <memory>

namespace {

struct FileCloser {
    void operator()(FILE* pFile) const { fclose(pFile); }
};

std::unique_ptr<FILE, FileCloser> OpenForReading(const std::wstring& path)
{
    return std::unique_ptr<FILE, FileCloser>(_wfopen(path.c_str(), L"rb"));
}

}

std::wstring FullPath(const std::wstring& path)
{
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr));
    return full.empty() ? path : full;
}

std::vector<uint8_t> FileHead(const std::wstring& path, size_t cbMost)
{
    std::vector<uint8_t> head(cbMost);
    const auto file = OpenForReading(path);
    head.resize(file ? fread(head.data(), 1, head.size(), file.get()) : 0);
    return head;
}

std::string FileSha256(const std::wstring& path)
{
    const auto file = OpenForReading(path);
    if (!file)
        return "";
    Sha256 sha;
    std::vector<uint8_t> buffer(64 * 1024);
    while (const size_t cbRead = fread(buffer.data(), 1, buffer.size(), file.get()))
        sha.Update(buffer.data(), cbRead);
    return ferror(file.get()) ? "" : sha.HexDigest();
}

std::string FileVersion(const std::wstring& path)
{
    DWORD nHandle = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(path.c_str(), &nHandle));
    if (info.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()))
        return "";
    WORD* pTranslation = nullptr;
    wchar_t* pszLabel = nullptr;
    UINT cbValue = 0;
    if (VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&pTranslation), &cbValue) &&
        cbValue >= 2 * sizeof(WORD)) {
        wchar_t szPath[64];
        swprintf(szPath, sizeof szPath / sizeof szPath[0], L"\\StringFileInfo\\%04X%04X\\ProductVersion",
                 pTranslation[0], pTranslation[1]);
        if (VerQueryValueW(info.data(), szPath, reinterpret_cast<void**>(&pszLabel), &cbValue) && pszLabel &&
            pszLabel[0])
            return Utf8(pszLabel);
    }
    VS_FIXEDFILEINFO* pFixed = nullptr;
    UINT cbFixed = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&pFixed), &cbFixed) || cbFixed < sizeof *pFixed)
        return "";
    std::string version = std::to_string(HIWORD(pFixed->dwFileVersionMS)) + "." +
                          std::to_string(LOWORD(pFixed->dwFileVersionMS)) + "." +
                          std::to_string(HIWORD(pFixed->dwFileVersionLS));
    if (LOWORD(pFixed->dwFileVersionLS) != 0)
        version += "." + std::to_string(LOWORD(pFixed->dwFileVersionLS));
    return version;
}
