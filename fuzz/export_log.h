// What one call of the export did, or must do, in order: the reads and
// writes of the host's array as numbers, since a call makes up to 65536 of
// each, and every other entry as the text the stand-in platform and the
// transform's double log it.
#ifndef FUZZ_EXPORT_LOG_H
#define FUZZ_EXPORT_LOG_H

#include <stdint.h>
#include <string>
#include <vector>

struct ExportEntry {
    enum Kind : int32_t { kText, kGetElementPtr, kGetElementPtrOutOfRange, kSetElement };
    // A constructor, so entries are built in place: a copy of one is a call
    // of AddressSanitizer's memcpy.
    ExportEntry(Kind kind, int32_t nIndex, int32_t nLevel) : kind(kind), nIndex(nIndex), nLevel(nLevel) {}

    Kind kind;
    // The element; for kText, the text's place in ExportLog::texts.
    int32_t nIndex;
    // The level SetElement wrote.
    int32_t nLevel;
};

struct ExportLog {
    std::vector<ExportEntry> entries;
    std::vector<std::string> texts;

    void AddGetElementPtr(int32_t nIndex) { entries.emplace_back(ExportEntry::kGetElementPtr, nIndex, 0); }
    void AddGetElementPtrOutOfRange(int32_t nIndex)
    {
        entries.emplace_back(ExportEntry::kGetElementPtrOutOfRange, nIndex, 0);
    }
    void AddSetElement(int32_t nIndex, int32_t nLevel)
    {
        entries.emplace_back(ExportEntry::kSetElement, nIndex, nLevel);
    }
    void AddText(const std::string& text);
    // Forgets the entries and keeps the memory.
    void Clear()
    {
        entries.clear();
        texts.clear();
    }

    // "GetElementPtr 5", "GetElementPtr 9 out of range",
    // "SetElement 3 = -444", or the text.
    std::string Describe(const ExportEntry& entry) const;

    // Whether the entry is a "HeapFree ..." text.
    bool IsFree(const ExportEntry& entry) const
    {
        return entry.kind == ExportEntry::kText && texts[entry.nIndex].rfind("HeapFree", 0) == 0;
    }

    // Whether the entry is the same as one of another log.
    bool Same(const ExportEntry& entry, const ExportLog& other, const ExportEntry& otherEntry) const
    {
        if (entry.kind != otherEntry.kind)
            return false;
        if (entry.kind == ExportEntry::kText)
            return texts[entry.nIndex] == other.texts[otherEntry.nIndex];
        return entry.nIndex == otherEntry.nIndex && entry.nLevel == otherEntry.nLevel;
    }
};

#endif
