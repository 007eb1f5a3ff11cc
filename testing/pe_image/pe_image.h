// What a PE file says about itself: enough to check how a DLL was linked.
#ifndef TESTING_PE_IMAGE_PE_IMAGE_H
#define TESTING_PE_IMAGE_PE_IMAGE_H

#include <stdint.h>
#include <map>
#include <string>
#include <vector>

struct PeSection {
    std::string name;
    uint32_t nCharacteristics;
};

// An entry of the debug directory; for a CodeView entry in the RSDS form
// also the PDB's identity and name.
struct PeDebugEntry {
    uint32_t nType;
    bool bRsds;
    uint8_t guid[16];
    uint32_t nAge;
    std::string pdbName;
};

struct PeImage {
    uint16_t nMachine;
    uint16_t nCharacteristics;
    uint32_t nSymbolTable;
    uint32_t nSymbols;
    uint16_t nMajorOsVersion;
    uint16_t nMinorOsVersion;
    uint16_t nMajorImageVersion;
    uint16_t nMinorImageVersion;
    uint16_t nMajorSubsystemVersion;
    uint16_t nMinorSubsystemVersion;
    uint16_t nDllCharacteristics;
    uint32_t nTlsDirectory;
    uint32_t nBaseRelocations;
    // The first bytes at the entry point.
    std::vector<uint8_t> entryCode;
    std::vector<PeSection> sections;
    // Entry points in the export address table; a slot with no address
    // (lld leaves one at ordinal 0) is none.
    uint32_t nExportedFunctions;
    std::vector<std::string> exportNames;
    // Each imported module's functions by name, in the table's order.
    std::map<std::string, std::vector<std::string>> imports;
    std::vector<PeDebugEntry> debugEntries;
};

// Parses the headers, sections, export, import and debug tables of a PE
// file's bytes; false when the file is not a well-formed PE image.
bool ReadPeImage(const std::string& file, PeImage* pImage);

#endif
