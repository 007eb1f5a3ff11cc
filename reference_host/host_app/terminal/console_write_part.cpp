#include "reference_host/host_app/terminal/console_write_part.h"

namespace {

bool IsHighSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}

size_t ConsoleWritePart(const wchar_t* pUnits, size_t nLeft)
{
    if (nLeft <= kMostUnitsAWrite)
        return nLeft;
    return IsHighSurrogate(pUnits[kMostUnitsAWrite - 1]) ? kMostUnitsAWrite - 1 : kMostUnitsAWrite;
}
