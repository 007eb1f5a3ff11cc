/*
 * Chains three lookups, module handle, factory address, interface pointer, each fed by the one
 * before and each returning early or falling through with null on failure.
 */
#include "sonabar/transform_lookup/vexa_if.h"

#include "sonabar/transform_lookup/factory_call.h"
#include "sonabar/platform/platform.h"

// Shift-JIS: 0x81 0xA1 is the black square. A lone line feed ends each line.
#define BLACK_SQUARE "\x81\xA1"

IHostFFT* GetVexaIF(const char* pszModule, const char* pszFactory, const HostIID* pIID)
{
    void* hDLL = PlatformGetModuleHandle(pszModule);
    if (!hDLL) {
        PlatformOutputDebugString(BLACK_SQUARE "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle\n");
        return nullptr;
    }
    void* pfnCreateInterface = PlatformGetProcAddress(hDLL, pszFactory);
    if (!pfnCreateInterface) {
        PlatformOutputDebugString(BLACK_SQUARE "ERROR - CreateInterface==NULL - GetVexaIF GetProcAddress\n");
        return nullptr;
    }
    // The void pointer is cast straight to IHostFFT, so the factory must return exactly that
    // interface's address.
    IHostFFT* pHostFFT = static_cast<IHostFFT*>(CallFactory(pfnCreateInterface, pIID));
    if (!pHostFFT)
        PlatformOutputDebugString(BLACK_SQUARE "ERROR - pGuid==NULL - GetVexaIF CreateInterface\n");
    return pHostFFT;
}
