/*
 * Stores free-form texts beside the numeric entries and turns either kind back into words.
 */
#include "fuzz/export_log.h"

void ExportLog::AddText(const std::string& text)
{
    // The size before the push is the index the new text will get.
    entries.emplace_back(ExportEntry::kText, static_cast<int32_t>(texts.size()), 0);
    texts.push_back(text);
}

std::string ExportLog::Describe(const ExportEntry& entry) const
{
    switch (entry.kind) {
    case ExportEntry::kGetElementPtr:
        return "GetElementPtr " + std::to_string(entry.nIndex);
    case ExportEntry::kGetElementPtrOutOfRange:
        return "GetElementPtr " + std::to_string(entry.nIndex) + " out of range";
    case ExportEntry::kSetElement:
        return "SetElement " + std::to_string(entry.nIndex) + " = " + std::to_string(entry.nLevel);
    case ExportEntry::kText:
        break;
    }
    // Only kText gets here, where nIndex is a place in texts.
    return texts[entry.nIndex];
}
