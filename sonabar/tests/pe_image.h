// What a PE file says about itself: enough to check how a DLL was linked.
#ifndef SONABAR_TESTS_PE_IMAGE_H
#define SONABAR_TESTS_PE_IMAGE_H

#include <stdint.h>
#include <string>
#include <vector>

struct PeImage {
    uint16_t nMachine;
    uint16_t nCharacteristics;
    uint16_t nMajorImageVersion;
    uint16_t nMinorImageVersion;
    // Number of exported entry points, named or not.
    uint32_t nExportedFunctions;
    std::vector<std::string> exportNames;
    std::vector<std::string> importedModules;
};

// Parses the headers, export and import tables of a PE file's bytes; false
// when the file is not a well-formed PE image.
bool ReadPeImage(const std::string& file, PeImage* pImage);

#endif
