#include "export_log.h"

void ExportLog::AddText(std::string text)
{
    entries.emplace_back(ExportEntry::kText, static_cast<int32_t>(texts.size()), 0);
    texts.push_back(std::move(text));
}

std::string ExportLog::Describe(const ExportEntry& entry) const
{
    switch (entry.kind) {
    case ExportEntry::kGetElementPtr:
        return "GetElementPtr " + std::to_string(entry.nIndex);
    case ExportEntry::kSetElement:
        return "SetElement " + std::to_string(entry.nIndex) + " = " + std::to_string(entry.nLevel);
    case ExportEntry::kText:
        break;
    }
    return texts[entry.nIndex];
}

bool ExportLog::IsFree(const ExportEntry& entry) const
{
    return entry.kind == ExportEntry::kText && texts[entry.nIndex].rfind("HeapFree", 0) == 0;
}

bool ExportLog::Same(const ExportEntry& entry, const ExportLog& other, const ExportEntry& otherEntry) const
{
    if (entry.kind != otherEntry.kind)
        return false;
    if (entry.kind == ExportEntry::kText)
        return texts[entry.nIndex] == other.texts[otherEntry.nIndex];
    return entry.nIndex == otherEntry.nIndex && entry.nLevel == otherEntry.nLevel;
}
