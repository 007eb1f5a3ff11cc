#include "reference_host/host_app/faults/fault_text.h"

#include <gtest/gtest.h>

namespace {

// The exception by its name and code, where it happened as a debugger
// takes it, and a code no table knows still by its number.
TEST(FaultTextTest, NamesTheExceptionAndWhereItHappened)
{
    const struct {
        uint32_t nCode;
        const char* pszModule;
        uint32_t nAt;
        const char* pszText;
    } kCases[] = {
        {0xC0000005, "Sonabar.dll", 0x1A2B, "access violation (0xC0000005) at Sonabar.dll+0x1A2B"},
        {0xC000001D, "Sonabar.dll", 0x10, "illegal instruction (0xC000001D) at Sonabar.dll+0x10"},
        {0xC0000094, "Tonewerk.dll", 0x1234, "integer divide by zero (0xC0000094) at Tonewerk.dll+0x1234"},
        {0xC00000FD, "HostApp.exe", 0x0, "stack overflow (0xC00000FD) at HostApp.exe+0x0"},
        {0xC00002B5, "Tonewerk.dll", 0x2000, "float multiple traps (0xC00002B5) at Tonewerk.dll+0x2000"},
        {0xE0434352, "KERNELBASE.dll", 0xABCDEF, "exception (0xE0434352) at KERNELBASE.dll+0xABCDEF"},
        {0xC0000005, "", 0x1000, "access violation (0xC0000005) at 0x00001000, in no module"},
        {0xC0000005, "", 0xFFFFFFFF, "access violation (0xC0000005) at 0xFFFFFFFF, in no module"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(FaultText(c.nCode, c.pszModule, c.nAt), c.pszText);
}

// With the program's prefix, the longest of them fits a console's 79
// columns beside a module name of 16 characters.
TEST(FaultTextTest, TheLineFits79Columns)
{
    const std::string line = "HostApp: " + FaultText(0xC0000025, "", 0xFFFFFFFF);
    EXPECT_LE(line.size(), 79u) << line;
    const std::string inModule = "HostApp: " + FaultText(0xC0000025, "Sonabar-old3.dll", 0xFFFFFFFF);
    EXPECT_LE(inModule.size(), 79u) << inModule;
}

}
