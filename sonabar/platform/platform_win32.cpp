/*
 * Forwards straight to the Windows API and keeps no state; allocation and release share the
 * process heap, so they must stay paired.
 */
#include "sonabar/platform/platform.h"

#include <windows.h>

void* PlatformGetModuleHandle(const char* pszModule)
{
    return reinterpret_cast<void*>(GetModuleHandleA(pszModule));
}

void* PlatformGetProcAddress(void* hModule, const char* pszExport)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(hModule), pszExport));
}

void PlatformOutputDebugString(const char* pszText)
{
    OutputDebugStringA(pszText);
}

void* PlatformHeapAlloc(size_t cbSize)
{
    // Flags 0 leave the block uninitialized and keep the heap's own locking for concurrent
    // callers.
    return HeapAlloc(GetProcessHeap(), 0, cbSize);
}

void PlatformHeapFree(void* pBlock)
{
    HeapFree(GetProcessHeap(), 0, pBlock);
}
