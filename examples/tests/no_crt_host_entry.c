/* The entry of the minimal host where it is built with no C runtime, whose
   start-up would otherwise call main and end the process with its result. */
#include <windows.h>

int main(void);

void __cdecl MinimalHostStart(void)
{
    ExitProcess((UINT)main());
}
