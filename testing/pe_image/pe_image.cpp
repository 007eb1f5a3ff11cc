#include "testing/pe_image/pe_image.h"

#include <windows.h>

#include <string.h>

namespace {

class PeFile {
public:
    explicit PeFile(const std::string& file) : m_file(file) {}

    // A copy of the structure at nOffset; false past the end of the file.
    template <typename T> bool Read(size_t nOffset, T* pValue) const
    {
        if (nOffset > m_file.size() || m_file.size() - nOffset < sizeof(T))
            return false;
        memcpy(pValue, m_file.data() + nOffset, sizeof(T));
        return true;
    }

    bool ReadString(size_t nOffset, std::string* pValue) const
    {
        if (nOffset >= m_file.size())
            return false;
        const size_t nEnd = m_file.find('\0', nOffset);
        if (nEnd == std::string::npos)
            return false;
        *pValue = m_file.substr(nOffset, nEnd - nOffset);
        return true;
    }

    void SetSections(std::vector<IMAGE_SECTION_HEADER> sections) { m_sections = std::move(sections); }

    // The file offset of an address relative to the image base; 0 when no
    // section holds it (no table lives in the headers of a linked DLL).
    size_t OffsetOf(DWORD nRva) const
    {
        for (const IMAGE_SECTION_HEADER& section : m_sections) {
            const DWORD nSize = section.Misc.VirtualSize ? section.Misc.VirtualSize : section.SizeOfRawData;
            if (nRva >= section.VirtualAddress && nRva - section.VirtualAddress < nSize)
                return section.PointerToRawData + (nRva - section.VirtualAddress);
        }
        return 0;
    }

private:
    const std::string& m_file;
    std::vector<IMAGE_SECTION_HEADER> m_sections;
};

bool ReadExports(const PeFile& pe, const IMAGE_DATA_DIRECTORY& directory, PeImage* pImage)
{
    if (directory.VirtualAddress == 0)
        return true;
    IMAGE_EXPORT_DIRECTORY exports;
    if (!pe.Read(pe.OffsetOf(directory.VirtualAddress), &exports))
        return false;
    for (DWORD i = 0; i < exports.NumberOfFunctions; ++i) {
        DWORD nFunctionRva;
        if (!pe.Read(pe.OffsetOf(exports.AddressOfFunctions) + i * sizeof(DWORD), &nFunctionRva))
            return false;
        pImage->nExportedFunctions += nFunctionRva != 0;
    }
    for (DWORD i = 0; i < exports.NumberOfNames; ++i) {
        DWORD nNameRva;
        std::string name;
        if (!pe.Read(pe.OffsetOf(exports.AddressOfNames) + i * sizeof(DWORD), &nNameRva) ||
            !pe.ReadString(pe.OffsetOf(nNameRva), &name))
            return false;
        pImage->exportNames.push_back(name);
    }
    return true;
}

// The names a module's lookup table lists; an import by ordinal as "#N".
bool ReadImportedFunctions(const PeFile& pe, DWORD nLookupTable, std::vector<std::string>* pFunctions)
{
    for (size_t i = 0;; ++i) {
        DWORD nEntry;
        if (!pe.Read(pe.OffsetOf(nLookupTable) + i * sizeof(DWORD), &nEntry))
            return false;
        if (nEntry == 0)
            return true;
        std::string name;
        if (nEntry & IMAGE_ORDINAL_FLAG32)
            name = "#" + std::to_string(IMAGE_ORDINAL32(nEntry));
        else if (!pe.ReadString(pe.OffsetOf(nEntry) + offsetof(IMAGE_IMPORT_BY_NAME, Name), &name))
            return false;
        pFunctions->push_back(name);
    }
}

bool ReadImports(const PeFile& pe, const IMAGE_DATA_DIRECTORY& directory, PeImage* pImage)
{
    if (directory.VirtualAddress == 0)
        return true;
    const size_t nTable = pe.OffsetOf(directory.VirtualAddress);
    for (size_t i = 0;; ++i) {
        IMAGE_IMPORT_DESCRIPTOR descriptor;
        if (!pe.Read(nTable + i * sizeof(descriptor), &descriptor))
            return false;
        if (descriptor.Name == 0)
            return true;
        std::string name;
        const DWORD nLookupTable =
            descriptor.OriginalFirstThunk ? descriptor.OriginalFirstThunk : descriptor.FirstThunk;
        if (!pe.ReadString(pe.OffsetOf(descriptor.Name), &name) ||
            !ReadImportedFunctions(pe, nLookupTable, &pImage->imports[name]))
            return false;
    }
}

// A CodeView entry's record: "RSDS", the PDB's GUID and age, its name.
void ReadCodeView(const PeFile& pe, const IMAGE_DEBUG_DIRECTORY& directory, PeDebugEntry* pEntry)
{
    uint32_t nSignature;
    if (directory.Type != IMAGE_DEBUG_TYPE_CODEVIEW || !pe.Read(directory.PointerToRawData, &nSignature) ||
        nSignature != 0x53445352)
        return;
    pEntry->bRsds = pe.Read(directory.PointerToRawData + 4, &pEntry->guid) &&
                    pe.Read(directory.PointerToRawData + 20, &pEntry->nAge) &&
                    pe.ReadString(directory.PointerToRawData + 24, &pEntry->pdbName);
}

bool ReadDebugDirectory(const PeFile& pe, const IMAGE_DATA_DIRECTORY& directory, PeImage* pImage)
{
    const size_t nTable = pe.OffsetOf(directory.VirtualAddress);
    for (size_t i = 0; i < directory.Size / sizeof(IMAGE_DEBUG_DIRECTORY); ++i) {
        IMAGE_DEBUG_DIRECTORY entry;
        if (!pe.Read(nTable + i * sizeof(entry), &entry))
            return false;
        PeDebugEntry debugEntry{};
        debugEntry.nType = entry.Type;
        ReadCodeView(pe, entry, &debugEntry);
        pImage->debugEntries.push_back(debugEntry);
    }
    return true;
}

}

bool ReadPeImage(const std::string& file, PeImage* pImage)
{
    *pImage = PeImage{};
    PeFile pe(file);
    IMAGE_DOS_HEADER dos;
    if (!pe.Read(0, &dos) || dos.e_magic != IMAGE_DOS_SIGNATURE)
        return false;
    IMAGE_NT_HEADERS32 nt;
    if (!pe.Read(dos.e_lfanew, &nt) || nt.Signature != IMAGE_NT_SIGNATURE ||
        nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC ||
        nt.OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_DEBUG)
        return false;
    const IMAGE_OPTIONAL_HEADER32& optional = nt.OptionalHeader;
    pImage->nMachine = nt.FileHeader.Machine;
    pImage->nCharacteristics = nt.FileHeader.Characteristics;
    pImage->nSymbolTable = nt.FileHeader.PointerToSymbolTable;
    pImage->nSymbols = nt.FileHeader.NumberOfSymbols;
    pImage->nMajorOsVersion = optional.MajorOperatingSystemVersion;
    pImage->nMinorOsVersion = optional.MinorOperatingSystemVersion;
    pImage->nMajorImageVersion = optional.MajorImageVersion;
    pImage->nMinorImageVersion = optional.MinorImageVersion;
    pImage->nMajorSubsystemVersion = optional.MajorSubsystemVersion;
    pImage->nMinorSubsystemVersion = optional.MinorSubsystemVersion;
    pImage->nDllCharacteristics = optional.DllCharacteristics;
    pImage->nTlsDirectory = optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS].VirtualAddress;
    pImage->nBaseRelocations = optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size;

    const size_t nSections =
        dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
    std::vector<IMAGE_SECTION_HEADER> sections(nt.FileHeader.NumberOfSections);
    for (size_t i = 0; i < sections.size(); ++i) {
        if (!pe.Read(nSections + i * sizeof(IMAGE_SECTION_HEADER), &sections[i]))
            return false;
        const char* pszName = reinterpret_cast<const char*>(sections[i].Name);
        pImage->sections.push_back(
            {std::string(pszName, strnlen(pszName, IMAGE_SIZEOF_SHORT_NAME)), sections[i].Characteristics});
    }
    pe.SetSections(std::move(sections));

    uint8_t entryCode[16];
    if (!pe.Read(pe.OffsetOf(optional.AddressOfEntryPoint), &entryCode))
        return false;
    pImage->entryCode.assign(entryCode, entryCode + sizeof entryCode);

    const IMAGE_DATA_DIRECTORY* pDirectories = optional.DataDirectory;
    return ReadExports(pe, pDirectories[IMAGE_DIRECTORY_ENTRY_EXPORT], pImage) &&
           ReadImports(pe, pDirectories[IMAGE_DIRECTORY_ENTRY_IMPORT], pImage) &&
           ReadDebugDirectory(pe, pDirectories[IMAGE_DIRECTORY_ENTRY_DEBUG], pImage);
}
