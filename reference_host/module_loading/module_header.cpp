#include "reference_host/module_loading/module_header.h"

#include <stdio.h>

namespace {

const uint16_t kMachineI386 = 0x014C;
const uint16_t kFileDll = 0x2000;

uint32_t ReadLittleEndian(const uint8_t* p, size_t cbValue)
{
    uint32_t nValue = 0;
    // Starts at the highest byte, so 4C 01 gives 0x014C. At most 4 bytes fit the result.
    for (size_t i = cbValue; i-- > 0;)
        nValue = nValue << 8 | p[i];
    return nValue;
}

// A module for a processor other than i386, by the name Windows gives the
// processor: the user needs only to know it is not the 32-bit x86 DLL.
std::string OtherMachineModule(uint16_t nMachine, bool bDll)
{
    const struct {
        uint16_t nMachine;
        const char* pszProcessor;
    } kMachines[] = {{0x8664, "an x64"}, {0xAA64, "an ARM64"}, {0x0200, "an Itanium"}, {0x01C4, "an ARM"}};
    const char* pszKind = bDll ? "DLL" : "program";
    const std::string wrong = bDll ? ", not 32-bit x86" : ", not a DLL";
    for (const auto& machine : kMachines)
        if (machine.nMachine == nMachine)
            return std::string(machine.pszProcessor) + " " + pszKind + wrong;
    char text[48];
    snprintf(text, sizeof text, "a %s for processor 0x%04X", pszKind, nMachine);
    return text + wrong;
}

}

std::string ModuleHeaderProblem(const uint8_t* pHead, size_t cbHead)
{
    const std::string noDll = "not a Windows DLL";
    if (cbHead < 0x40 || pHead[0] != 'M' || pHead[1] != 'Z')
        return noDll;
    // The PE header, where the DOS header says, names the machine and the kind of file.
    const uint32_t nPeAt = ReadLittleEndian(pHead + 0x3C, 4);
    if (nPeAt > cbHead - 24)
        return "";
    const uint8_t* pPe = pHead + nPeAt;
    if (pPe[0] != 'P' || pPe[1] != 'E' || pPe[2] != 0 || pPe[3] != 0)
        return noDll;
    const uint16_t nMachine = static_cast<uint16_t>(ReadLittleEndian(pPe + 4, 2));
    const uint16_t nCharacteristics = static_cast<uint16_t>(ReadLittleEndian(pPe + 22, 2));
    const bool bDll = (nCharacteristics & kFileDll) != 0;
    if (nMachine != kMachineI386)
        return OtherMachineModule(nMachine, bDll);
    return bDll ? "" : "a program, not a DLL";
}
