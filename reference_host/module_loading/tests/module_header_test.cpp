#include "reference_host/module_loading/module_header.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first cbHead bytes of a module: a DOS header naming a PE header at
// 0x80, with its machine and characteristics.
std::vector<uint8_t> Head(uint16_t nMachine, uint16_t nCharacteristics, size_t cbHead = 512)
{
    std::vector<uint8_t> head(512, 0);
    head[0] = 'M';
    head[1] = 'Z';
    // Only the lowest byte of the offset is set; the other three stay 0, giving 0x80.
    head[0x3C] = 0x80;
    const uint8_t pe[] = {'P', 'E', 0, 0, static_cast<uint8_t>(nMachine), static_cast<uint8_t>(nMachine >> 8)};
    std::copy(pe, pe + sizeof pe, head.begin() + 0x80);
    // The characteristics sit 22 bytes into the PE header, low byte first: 0x2102 is stored as 02
    // 21.
    head[0x80 + 22] = static_cast<uint8_t>(nCharacteristics);
    head[0x80 + 23] = static_cast<uint8_t>(nCharacteristics >> 8);
    // Cutting comes last, so a short head still names a PE header that it no longer wholly
    // contains.
    head.resize(cbHead);
    return head;
}

const uint16_t kDll = 0x2102; // executable, 32-bit, DLL
const uint16_t kProgram = 0x0102;

TEST(ModuleHeaderTest, NamesWhatKeepsAFileFromLoadingAsA32BitDll)
{
    std::vector<uint8_t> badSignature = Head(0x014C, kDll);
    badSignature[0x81] = 'X';
    std::vector<uint8_t> farHeader = Head(0x014C, kDll);
    farHeader[0x3D] = 0x40; // 0x4080, beyond the bytes read
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 'b', 'r', 'a', 'r', 'y', '\n'};
    const struct {
        const char* pszName;
        std::vector<uint8_t> head;
        std::string problem;
    } kCases[] = {
        {"a 32-bit x86 DLL", Head(0x014C, kDll), ""},
        {"a 64-bit x64 DLL", Head(0x8664, 0x2022), "an x64 DLL, not 32-bit x86"},
        {"an ARM64 DLL", Head(0xAA64, 0x2022), "an ARM64 DLL, not 32-bit x86"},
        {"an unknown processor's DLL", Head(0x9041, kDll), "a DLL for processor 0x9041, not 32-bit x86"},
        {"a 64-bit program", Head(0x8664, 0x0022), "an x64 program, not a DLL"},
        {"an unknown processor's program", Head(0x9041, 0x0022), "a program for processor 0x9041, not a DLL"},
        {"a 32-bit program", Head(0x014C, kProgram), "a program, not a DLL"},
        {"text", text, "not a Windows DLL"},
        {"a DOS header without a PE header", badSignature, "not a Windows DLL"},
        {"a PE header beyond the bytes read, for the loader", farHeader, ""},
        {"a PE header cut off by the end of the file, for the loader", Head(0x014C, kDll, 0x90), ""},
        {"nothing", {}, "not a Windows DLL"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ModuleHeaderProblem(c.head.data(), c.head.size()), c.problem) << c.pszName;
}

}
