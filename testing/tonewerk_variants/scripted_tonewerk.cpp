// Tonewerk.dll with the scripted transform: a __cdecl factory that hands it
// out for IID_IHostFFT.
#include "testing/tonewerk_variants/scripted_transform.h"

#include <string.h>

namespace {

// Static storage, so the spectrum and the flags to raise start at zero.
ScriptedTransform g_transform;

}

void ScriptedTransform::Unused1() {}
void ScriptedTransform::Unused2() {}

void ScriptedTransform::PreTransform(int32_t nCount, float* pData)
{
    // Read before any other work, so it is the caller's state.
    preTransformState = ReadFloatState();
    // Kept even when out of range, say 2048, where mono keeps its old contents.
    nPoints = nCount;
    if (nCount > 0 && nCount <= kScriptedMaxPoints)
        memcpy(mono, pData, static_cast<size_t>(nCount) * sizeof(float));
}

void ScriptedTransform::Transform(int32_t nCount, int32_t nMode, float* pData)
{
    (void)nMode;
    transformState = ReadFloatState();
    if (nCount > 0 && nCount <= kScriptedMaxPoints)
        memcpy(pData, spectrum, static_cast<size_t>(nCount) * sizeof(float));
    // Flags are added to a copy, so transformState stays as found: 0x01 with 0x20 raised loads
    // 0x21.
    FloatState raised = transformState;
    raised.nMxcsr |= nMxcsrRaised;
    raised.nX87Status |= nX87Raised;
    LoadFloatState(raised);
}

extern "C" void* __cdecl CreateInterface(const void* pIID)
{
    // Noted before the check, so refused requests count too.
    g_transform.factoryState = ReadFloatState();
    ++g_transform.nFactoryCalls;
    if (!pIID || memcmp(pIID, &IID_IHostFFT, sizeof(HostIID)) != 0)
        return nullptr;
    return &g_transform;
}
