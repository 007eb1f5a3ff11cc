// The kernel services for the native benchmark: the C heap, and a loaded
// "Tonewerk" whose factory gives the no-op transform. Nothing is logged, so
// the heap costs what a plain allocator costs.
#include "sonabar/platform/platform.h"

#include "bench/noop_fft.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

int g_nTonewerk; // its address stands for the module's handle

void* CreateInterface(const void* pIID)
{
    return NoopCreateInterface(pIID);
}

}

void* PlatformGetModuleHandle(const char* pszModule)
{
    return strcmp(pszModule, "Tonewerk") == 0 ? &g_nTonewerk : nullptr;
}

void* PlatformGetProcAddress(void* hModule, const char* pszExport)
{
    if (hModule != &g_nTonewerk || strcmp(pszExport, "CreateInterface") != 0)
        return nullptr;
    return reinterpret_cast<void*>(&CreateInterface);
}

void PlatformOutputDebugString(const char* pszText)
{
    fputs(pszText, stderr);
}

void* PlatformHeapAlloc(size_t cbSize)
{
    return malloc(cbSize);
}

void PlatformHeapFree(void* pBlock)
{
    free(pBlock);
}
