#include "reference_host/host_app/faults/fault_text.h"

#include <stdio.h>

std::string ExceptionName(uint32_t nCode)
{
    const struct {
        uint32_t nCode;
        const char* pszName;
    } kNames[] = {
        {0x80000002, "datatype misalignment"},
        {0x80000003, "breakpoint"},
        {0x80000004, "single step"},
        {0xC0000005, "access violation"},
        {0xC0000006, "in-page error"},
        {0xC000001D, "illegal instruction"},
        {0xC0000025, "noncontinuable exception"},
        {0xC0000026, "invalid disposition"},
        {0xC000008C, "array bounds exceeded"},
        {0xC000008D, "float denormal operand"},
        {0xC000008E, "float divide by zero"},
        {0xC000008F, "float inexact result"},
        {0xC0000090, "float invalid operation"},
        {0xC0000091, "float overflow"},
        {0xC0000092, "float stack check"},
        {0xC0000093, "float underflow"},
        {0xC0000094, "integer divide by zero"},
        {0xC0000095, "integer overflow"},
        {0xC0000096, "privileged instruction"},
        {0xC00000FD, "stack overflow"},
        {0xC00002B4, "float multiple faults"},
        {0xC00002B5, "float multiple traps"},
        {0xC0000374, "heap corruption"},
        {0xC0000409, "stack buffer overrun"},
        {0xE06D7363, "Visual C++ exception"},
    };
    for (const auto& name : kNames)
        if (name.nCode == nCode)
            return name.pszName;
    return "exception";
}

std::string FaultText(uint32_t nCode, const std::string& module, uint32_t nAt)
{
    char where[48];
    if (module.empty())
        snprintf(where, sizeof where, "0x%08X, in no module", static_cast<unsigned>(nAt));
    else
        snprintf(where, sizeof where, "+0x%X", static_cast<unsigned>(nAt));
    char code[16];
    snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(nCode));
    return ExceptionName(nCode) + " (" + code + ") at " + module + where;
}
