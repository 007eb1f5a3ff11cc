#include "testing/host_doubles/c_int_array.h"

#include <stddef.h>

#define THISCALL __attribute__((thiscall))

struct CIntArrayTable {
    void(THISCALL* pfnUnused[4])(CIntArray* pThis);
    int32_t*(THISCALL* pfnGetElementPtr)(CIntArray* pThis, int32_t nIndex);
    void(THISCALL* pfnSetElement)(CIntArray* pThis, int32_t nIndex, const int32_t* pValue);
};

static void Record(CIntArray* pThis, int nKind, int32_t nIndex, int32_t nValue)
{
    if (pThis->nCalls < pThis->nMaxCalls) {
        CIntArrayCall* pCall = &pThis->pCalls[pThis->nCalls];
        pCall->nKind = nKind;
        pCall->nIndex = nIndex;
        pCall->nValue = nValue;
    }
    ++pThis->nCalls;
}

static int InRange(const CIntArray* pThis, int32_t nIndex)
{
    return nIndex >= 0 && nIndex < pThis->nValues;
}

static void THISCALL Unused1(CIntArray* pThis)
{
    Record(pThis, kUnusedCall, 1, 0);
}
static void THISCALL Unused2(CIntArray* pThis)
{
    Record(pThis, kUnusedCall, 2, 0);
}
static void THISCALL Unused3(CIntArray* pThis)
{
    Record(pThis, kUnusedCall, 3, 0);
}
static void THISCALL Unused4(CIntArray* pThis)
{
    Record(pThis, kUnusedCall, 4, 0);
}

static int32_t* THISCALL GetElementPtr(CIntArray* pThis, int32_t nIndex)
{
    Record(pThis, kGetElementPtrCall, nIndex, 0);
    if (!InRange(pThis, nIndex)) {
        pThis->nScratch = 0;
        return &pThis->nScratch;
    }
    return &pThis->pValues[nIndex];
}

static void THISCALL SetElement(CIntArray* pThis, int32_t nIndex, const int32_t* pValue)
{
    Record(pThis, kSetElementCall, nIndex, *pValue);
    if (InRange(pThis, nIndex))
        pThis->pValues[nIndex] = *pValue;
}

static const struct CIntArrayTable kTable = {{Unused1, Unused2, Unused3, Unused4}, GetElementPtr, SetElement};

void CIntArrayInit(CIntArray* pArray, int32_t* pValues, int32_t nValues, CIntArrayCall* pCalls, int32_t nMaxCalls)
{
    pArray->pTable = &kTable;
    pArray->pValues = pValues;
    pArray->nValues = nValues;
    pArray->pCalls = pCalls;
    pArray->nMaxCalls = nMaxCalls;
    pArray->nCalls = 0;
    pArray->nScratch = 0;
}
