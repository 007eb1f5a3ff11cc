#include "testing/import_hook/import_hook.h"

#include <string.h>

void* ReplaceImport(HMODULE hModule, const char* pszDll, const char* pszFunction, void* pfnReplacement)
{
    BYTE* pBase = reinterpret_cast<BYTE*>(hModule);
    const IMAGE_DOS_HEADER* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
    const IMAGE_NT_HEADERS32* pNt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(pBase + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return nullptr;
    for (const IMAGE_IMPORT_DESCRIPTOR* pDescriptor =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + imports.VirtualAddress);
         pDescriptor->Name; ++pDescriptor) {
        if (_stricmp(reinterpret_cast<const char*>(pBase + pDescriptor->Name), pszDll) != 0)
            continue;
        // The names stay in the lookup table; the loader filled the address table.
        const IMAGE_THUNK_DATA32* pName =
            reinterpret_cast<const IMAGE_THUNK_DATA32*>(pBase + pDescriptor->OriginalFirstThunk);
        IMAGE_THUNK_DATA32* pAddress = reinterpret_cast<IMAGE_THUNK_DATA32*>(pBase + pDescriptor->FirstThunk);
        for (; pName->u1.AddressOfData; ++pName, ++pAddress) {
            if (IMAGE_SNAP_BY_ORDINAL32(pName->u1.Ordinal))
                continue;
            const IMAGE_IMPORT_BY_NAME* pImport =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pName->u1.AddressOfData);
            if (strcmp(reinterpret_cast<const char*>(pImport->Name), pszFunction) != 0)
                continue;
            DWORD dwProtection;
            if (!VirtualProtect(&pAddress->u1.Function, sizeof(DWORD), PAGE_READWRITE, &dwProtection))
                return nullptr;
            void* pfnOriginal = reinterpret_cast<void*>(pAddress->u1.Function);
            pAddress->u1.Function = reinterpret_cast<DWORD>(pfnReplacement);
            VirtualProtect(&pAddress->u1.Function, sizeof(DWORD), dwProtection, &dwProtection);
            return pfnOriginal;
        }
    }
    return nullptr;
}
