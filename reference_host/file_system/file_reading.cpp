#include "reference_host/file_system/file_reading.h"

FilePtr OpenForReading(const std::wstring& path)
{
    return FilePtr(_wfopen(path.c_str(), L"rb"));
}

std::vector<uint8_t> FileHead(const std::wstring& path, size_t cbMost)
{
    std::vector<uint8_t> head(cbMost);
    const FilePtr file = OpenForReading(path);
    head.resize(file ? fread(head.data(), 1, head.size(), file.get()) : 0);
    return head;
}
