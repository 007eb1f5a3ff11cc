// Prints the version resource of each FILE as Windows reads it for the
// file's properties, for the release test to compare: a line "file: FILE"
// and then one "name: value" a line, the fixed information first (the
// flags by name, as VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD, or 0) and then
// each string of the table its first translation names ("(none)" for a
// string it lacks). Exit status 1 when a file has no version resource.
//
//   version_strings FILE...
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

static const char* const kStringNames[] = {
    "CompanyName",      "FileDescription", "FileVersion", "InternalName",   "LegalCopyright",
    "OriginalFilename", "PrivateBuild",    "ProductName", "ProductVersion",
};

static const struct {
    DWORD nFlag;
    const char* pszName;
} kFlags[] = {
    {VS_FF_DEBUG, "VS_FF_DEBUG"},
    {VS_FF_PRERELEASE, "VS_FF_PRERELEASE"},
    {VS_FF_PATCHED, "VS_FF_PATCHED"},
    {VS_FF_PRIVATEBUILD, "VS_FF_PRIVATEBUILD"},
    {VS_FF_INFOINFERRED, "VS_FF_INFOINFERRED"},
    {VS_FF_SPECIALBUILD, "VS_FF_SPECIALBUILD"},
};

// "flags: " and the names of the flags set, or 0; a bit without a name in
// hexadecimal.
static void PrintFlags(DWORD nFlags)
{
    const char* pszBetween = "";
    printf("flags: ");
    if (!nFlags)
        printf("0");
    for (size_t i = 0; i < sizeof kFlags / sizeof kFlags[0]; i++) {
        if (nFlags & kFlags[i].nFlag) {
            printf("%s%s", pszBetween, kFlags[i].pszName);
            nFlags &= ~kFlags[i].nFlag;
            pszBetween = "|";
        }
    }
    if (nFlags)
        printf("%s0x%lX", pszBetween, nFlags);
    printf("\n");
}

static const char* FileTypeName(DWORD nType)
{
    switch (nType) {
    case VFT_APP:
        return "application";
    case VFT_DLL:
        return "DLL";
    default:
        return "other";
    }
}

// Whether the fixed information and the strings of pInfo could be printed.
static BOOL PrintVersionInfo(void* pInfo)
{
    VS_FIXEDFILEINFO* pFixed = NULL;
    WORD* pTranslation = NULL;
    UINT cbValue = 0;
    if (!VerQueryValueA(pInfo, "\\", (void**)&pFixed, &cbValue) || cbValue < sizeof *pFixed)
        return FALSE;
    printf("file version: %u.%u.%u.%u\n", HIWORD(pFixed->dwFileVersionMS), LOWORD(pFixed->dwFileVersionMS),
           HIWORD(pFixed->dwFileVersionLS), LOWORD(pFixed->dwFileVersionLS));
    printf("product version: %u.%u.%u.%u\n", HIWORD(pFixed->dwProductVersionMS), LOWORD(pFixed->dwProductVersionMS),
           HIWORD(pFixed->dwProductVersionLS), LOWORD(pFixed->dwProductVersionLS));
    PrintFlags(pFixed->dwFileFlags & pFixed->dwFileFlagsMask);
    printf("type: %s\n", FileTypeName(pFixed->dwFileType));
    if (!VerQueryValueA(pInfo, "\\VarFileInfo\\Translation", (void**)&pTranslation, &cbValue) || cbValue < 4)
        return FALSE;
    printf("translation: %04X%04X\n", pTranslation[0], pTranslation[1]);
    for (size_t i = 0; i < sizeof kStringNames / sizeof kStringNames[0]; i++) {
        char szPath[80];
        const char* pszValue = NULL;
        snprintf(szPath, sizeof szPath, "\\StringFileInfo\\%04X%04X\\%s", pTranslation[0], pTranslation[1],
                 kStringNames[i]);
        if (!VerQueryValueA(pInfo, szPath, (void**)&pszValue, &cbValue) || !pszValue)
            pszValue = "(none)";
        printf("%s: %s\n", kStringNames[i], pszValue);
    }
    return TRUE;
}

int main(int argc, char** argv)
{
    int status = 0;
    for (int i = 1; i < argc; i++) {
        DWORD nHandle = 0;
        const DWORD cbInfo = GetFileVersionInfoSizeA(argv[i], &nHandle);
        void* pInfo = cbInfo ? malloc(cbInfo) : NULL;
        printf("file: %s\n", argv[i]);
        if (!pInfo || !GetFileVersionInfoA(argv[i], 0, cbInfo, pInfo) || !PrintVersionInfo(pInfo)) {
            printf("no version resource\n");
            status = 1;
        }
        free(pInfo);
    }
    return status;
}
