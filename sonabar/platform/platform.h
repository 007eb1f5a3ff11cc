// The few kernel services the library uses. The 32-bit Windows build
// implements them with the Windows calls of the same names; natively a
// program links a stand-in of its own.
#ifndef SONABAR_PLATFORM_PLATFORM_H
#define SONABAR_PLATFORM_PLATFORM_H

#include <stddef.h>

// A module already loaded in the process, or null; loads nothing.
void* PlatformGetModuleHandle(const char* pszModule);
// The address of an export of hModule, or null.
void* PlatformGetProcAddress(void* hModule, const char* pszExport);
// Sends a NUL-terminated byte string to the debugger.
void PlatformOutputDebugString(const char* pszText);
// Heap memory, or null when it cannot be obtained.
void* PlatformHeapAlloc(size_t cbSize);
void PlatformHeapFree(void* pBlock);

#endif
