#include "tonewerk_interface.h"

// The factory as a __stdcall function: it removes its argument itself.
extern "C" void* HOST_STDCALL CreateInterface(const void* pIID)
{
    return TonewerkCreateInterface(pIID);
}
