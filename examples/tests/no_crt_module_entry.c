/* What the C runtime would provide the minimal Tonewerk.dll where it is
   built without one: an entry, which has nothing to do at load or unload;
   _fltused, which the compiler's objects ask for by name when they use
   floating point; and memset, which it calls for a loop that clears
   memory. */
#include <windows.h>

int _fltused = 0;

BOOL WINAPI MinimalTonewerkEntry(HINSTANCE hModule, DWORD dwReason, LPVOID pReserved)
{
    (void)hModule;
    (void)dwReason;
    (void)pReserved;
    return TRUE;
}

/* Through a volatile pointer, or the compiler would make this loop a call
   of memset too. */
void* __cdecl memset(void* pTo, int nByte, size_t nBytes)
{
    volatile unsigned char* p = (volatile unsigned char*)pTo;
    while (nBytes-- > 0)
        *p++ = (unsigned char)nByte;
    return pTo;
}
