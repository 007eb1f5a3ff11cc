#include "reference_host/tonewerk/tonewerk_interface.h"

// The factory as a __cdecl function: the caller removes the argument.
extern "C" void* __cdecl CreateInterface(const void* pIID)
{
    return TonewerkCreateInterface(pIID);
}
