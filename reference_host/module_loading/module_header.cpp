/*
 * Judges from a file's first bytes whether it is a 32-bit x86 DLL, following the DOS header to the
 * PE header and reading the machine and the DLL flag there. The machine is judged before the kind,
 * so a 64-bit program is described by its processor.
 */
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

// A module for a processor other than i386, as Windows names it.
std::string OtherMachineModule(uint16_t nMachine, const std::string& kind)
{
    const struct {
        uint16_t nMachine;
        const char* pszProcessor;
    } kMachines[] = {{0x8664, "a 64-bit (x64) "},
                     {0xAA64, "a 64-bit (ARM64) "},
                     {0x0200, "a 64-bit (Itanium) "},
                     {0x01C4, "an ARM "}};
    for (const auto& machine : kMachines)
        if (machine.nMachine == nMachine)
            return machine.pszProcessor + kind;
    char text[32];
    snprintf(text, sizeof text, " for processor 0x%04X", nMachine);
    return "a " + kind + text;
}

}

std::string ModuleHeaderProblem(const uint8_t* pHead, size_t cbHead)
{
    const std::string noDll = "not a Windows DLL: it has no Windows program header";
    // Besides rejecting short files, the 0x40 minimum covers the field at 0x3C and keeps cbHead -
    // 24 below from wrapping.
    if (cbHead < 0x40 || pHead[0] != 'M' || pHead[1] != 'Z')
        return noDll;
    // The PE header, where the DOS header says, names the machine and the kind of file.
    const uint32_t nPeAt = ReadLittleEndian(pHead + 0x3C, 4);
    // 24 bytes are the 4-byte signature and the 20-byte file header, all that is read below.
    // Comparing this way round avoids overflow from a huge offset.
    if (nPeAt > cbHead - 24)
        return "";
    const uint8_t* pPe = pHead + nPeAt;
    if (pPe[0] != 'P' || pPe[1] != 'E' || pPe[2] != 0 || pPe[3] != 0)
        return noDll;
    const uint16_t nMachine = static_cast<uint16_t>(ReadLittleEndian(pPe + 4, 2));
    const uint16_t nCharacteristics = static_cast<uint16_t>(ReadLittleEndian(pPe + 22, 2));
    const bool bDll = (nCharacteristics & kFileDll) != 0;
    if (nMachine != kMachineI386)
        return OtherMachineModule(nMachine, bDll ? "DLL" : "program") +
               ": HostApp, as every host of Sonabar, is a 32-bit x86 program and loads only such DLLs";
    return bDll ? "" : "a program, not a DLL";
}
