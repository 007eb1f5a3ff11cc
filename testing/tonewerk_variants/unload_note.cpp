// A Tonewerk.dll that says on standard output, as Windows unloads it,
// whether Sonabar.dll was still loaded and whether FreeLibrary or the
// process's end unloaded it: a host's unload order made visible. Its
// factory is create_interface_stdcall.cpp's, linked beside it.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE hModule, DWORD dwReason, LPVOID pReserved)
{
    (void)hModule;
    if (dwReason != DLL_PROCESS_DETACH)
        return TRUE;
    // pReserved is null for FreeLibrary, not null at the process's end.
    const char* pszHow = pReserved ? "at the process's end" : "by FreeLibrary";
    const char* pszSonabar = GetModuleHandleA("Sonabar.dll") ? "Sonabar.dll loaded" : "Sonabar.dll not loaded";
    char szNote[128];
    const int nLength = wsprintfA(szNote, "Tonewerk.dll unloaded %s, %s\n", pszHow, pszSonabar);
    DWORD nWritten;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), szNote, nLength, &nWritten, nullptr);
    return TRUE;
}
