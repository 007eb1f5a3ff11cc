// Tonewerk.dll with the scripted transform (scripted_tonewerk.h).
#include "testing/tonewerk_variants/scripted_tonewerk.h"

#include <string.h>

namespace {

ScriptedTonewerk g_tonewerk;

}

extern "C" void* __cdecl CreateInterface(const void* pIID)
{
    if (g_tonewerk.factory)
        g_tonewerk.factory();
    if (!pIID || memcmp(pIID, &IID_IHostFFT, sizeof(HostIID)) != 0)
        return nullptr;
    return &g_tonewerk.transform;
}

extern "C" __declspec(dllexport) ScriptedTonewerk* __cdecl GetScriptedTonewerk()
{
    return &g_tonewerk;
}
