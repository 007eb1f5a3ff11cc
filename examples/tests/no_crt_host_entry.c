/* What the C runtime would provide the minimal host where it is built
   without one: the entry, whose start-up would otherwise call main and end
   the process with its result, and _fltused, which the compiler's objects
   ask for by name when they use floating point. */
#include <windows.h>

int _fltused = 0;

int main(void);

void __cdecl MinimalHostStart(void)
{
    ExitProcess((UINT)main());
}
