// How the host cuts long text into the console writes it makes.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_CONSOLE_WRITE_PART_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_CONSOLE_WRITE_PART_H

#include <stddef.h>

// Consoles before Windows 8 refuse a write of more than about 64 KB.
const size_t kMostUnitsAWrite = 8192;

// How many of the nLeft UTF-16 units at pUnits the next write takes: at
// most kMostUnitsAWrite, and never the first half of a surrogate pair
// without the second, which the console would show as two wrong characters.
size_t ConsoleWritePart(const wchar_t* pUnits, size_t nLeft);

#endif
