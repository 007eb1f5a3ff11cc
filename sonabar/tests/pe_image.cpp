#include "pe_image.h"

#include <windows.h>

#include <string.h>

namespace {

// Holds a reference to the bytes, not a copy, so the string must outlive this object. Values are
// copied out because an offset in the file need not be aligned for its type.
class PeFile {
public:
    explicit PeFile(const std::string& file) : m_file(file) {}

    // A copy of the structure at nOffset; false past the end of the file.
    template <typename T> bool Read(size_t nOffset, T* pValue) const
    {
        // The first test keeps the subtraction from wrapping. In a file of 100 bytes, offset 98
        // leaves 2, too few for a DWORD.
        if (nOffset > m_file.size() || m_file.size() - nOffset < sizeof(T))
            return false;
        memcpy(pValue, m_file.data() + nOffset, sizeof(T));
        return true;
    }

    bool ReadString(size_t nOffset, std::string* pValue) const
    {
        if (nOffset >= m_file.size())
            return false;
        // The terminator must lie within the file; a string that runs to the end without one is
        // refused.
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
            // A section with no virtual size is measured by its raw data. For a section at address
            // 0x1000 with raw data at 0x400, address 0x1010 becomes offset 0x410.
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
    pImage->nExportedFunctions = exports.NumberOfFunctions;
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
        if (!pe.ReadString(pe.OffsetOf(descriptor.Name), &name))
            return false;
        pImage->importedModules.push_back(name);
    }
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
        nt.OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT)
        return false;
    pImage->nMachine = nt.FileHeader.Machine;
    pImage->nCharacteristics = nt.FileHeader.Characteristics;
    pImage->nMajorImageVersion = nt.OptionalHeader.MajorImageVersion;
    pImage->nMinorImageVersion = nt.OptionalHeader.MinorImageVersion;

    const size_t nSections = dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) +
                             nt.FileHeader.SizeOfOptionalHeader;
    std::vector<IMAGE_SECTION_HEADER> sections(nt.FileHeader.NumberOfSections);
    for (size_t i = 0; i < sections.size(); ++i)
        if (!pe.Read(nSections + i * sizeof(IMAGE_SECTION_HEADER), &sections[i]))
            return false;
    pe.SetSections(std::move(sections));

    const IMAGE_DATA_DIRECTORY* pDirectories = nt.OptionalHeader.DataDirectory;
    return ReadExports(pe, pDirectories[IMAGE_DIRECTORY_ENTRY_EXPORT], pImage) &&
           ReadImports(pe, pDirectories[IMAGE_DIRECTORY_ENTRY_IMPORT], pImage);
}
