#include <windows.h>

// The module's entry, which the loader calls under its lock: the library
// has nothing to set up or tear down, and no C runtime to start.
extern "C" BOOL WINAPI DllMain(HINSTANCE hModule, DWORD nReason, LPVOID pReserved)
{
    (void)hModule;
    (void)nReason;
    (void)pReserved;
    return TRUE;
}
