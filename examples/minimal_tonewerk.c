/* The smallest correct Tonewerk.dll, in C, for a host that brings its own
   transform module: the factory CreateInterface, which hands out the one
   transform object for IID_IHostFFT and nothing for any other identifier,
   and that object's table. Sonabar.dll calls the table's operations with
   thiscall; in C each is a __fastcall function with an unused second
   parameter (host_interfaces.h).

   The transform is the plain discrete Fourier transform, slow (n^2) but
   short and right for any count, that leaves the spectrum in split form.
   Like the minimal host it calls Windows and no C runtime function, so it
   builds with or without one.

   To build Tonewerk.dll, in this folder (example in the release archive,
   with the headers in ../include), with mingw-w64 for 32-bit Windows:

     i686-w64-mingw32-gcc -O2 -shared -I../include -o Tonewerk.dll minimal_tonewerk.c

   or with MSVC, in a Developer Command Prompt for x86:

     cl /O2 /LD /I..\include minimal_tonewerk.c /FeTonewerk.dll

   Both export the factory under its plain name, CreateInterface, as
   Sonabar.dll looks it up: it is __cdecl and __declspec(dllexport), with
   no .def file needed (host_interfaces.h). */
#include "host_interfaces.h"

#include <windows.h>

#define PI 3.14159265358979323846

/* More points than this would overflow the size of the working block. */
#define MAX_POINTS (0x7FFFFFFF / (3 * sizeof(double)))

/* The cosine and sine of an angle in [0, 2 pi), by their series once the
   angle is brought into [-pi, pi]: 40 terms take it below 1e-28. */
static void CosSin(double dAngle, double* pdCos, double* pdSin)
{
    double dTerm = 1.0; /* dAngle^k / k! */
    int k;
    if (dAngle > PI)
        dAngle -= 2.0 * PI;
    *pdCos = 0.0;
    *pdSin = 0.0;
    for (k = 0; k < 40; ++k) {
        switch (k % 4) {
        case 0:
            *pdCos += dTerm;
            break;
        case 1:
            *pdSin += dTerm;
            break;
        case 2:
            *pdCos -= dTerm;
            break;
        default:
            *pdSin -= dTerm;
            break;
        }
        dTerm *= dAngle / (k + 1);
    }
}

/* Sonabar.dll never calls these two; they hold their places. */
static void __fastcall Unused(IHostFFT* pThis, void* pUnusedEdx)
{
    (void)pThis;
    (void)pUnusedEdx;
}

/* Nothing to do before the transform: it has no window and no state. */
static void __fastcall PreTransform(IHostFFT* pThis, void* pUnusedEdx, int32_t nPoints, float* pData)
{
    (void)pThis;
    (void)pUnusedEdx;
    (void)nPoints;
    (void)pData;
}

/* Bin k of the nPoints values at pData, for each of the nPoints / 2 bins,
   its real part at k and its imaginary part at k + nPoints / 2. Where the
   working block cannot be had, every part is 0, which Sonabar.dll reads
   as silence. */
static void __fastcall Transform(IHostFFT* pThis, void* pUnusedEdx, int32_t nPoints, int32_t nMode, float* pData)
{
    const int32_t nBins = nPoints / 2;
    double* pValues; /* the nPoints values, then cos and sin of 2 pi j / nPoints for each j */
    double* pTurns;
    int32_t j, k, t;
    (void)pThis;
    (void)pUnusedEdx;
    (void)nMode; /* Sonabar.dll passes only kSonabarTransformMode */

    pValues = nPoints > 0 && (size_t)nPoints <= MAX_POINTS
                  ? (double*)HeapAlloc(GetProcessHeap(), 0, (size_t)nPoints * 3 * sizeof(double))
                  : NULL;
    if (!pValues) {
        for (j = 0; j < nPoints; ++j)
            pData[j] = 0.0f;
        return;
    }
    pTurns = pValues + nPoints;
    for (j = 0; j < nPoints; ++j) {
        pValues[j] = pData[j];
        CosSin(2.0 * PI * j / nPoints, &pTurns[2 * j], &pTurns[2 * j + 1]);
    }
    for (k = 0; k < nBins; ++k) {
        double dReal = 0.0;
        double dImag = 0.0;
        int32_t nTurn = 0; /* k t, less whole turns */
        for (t = 0; t < nPoints; ++t) {
            dReal += pValues[t] * pTurns[2 * nTurn];
            dImag -= pValues[t] * pTurns[2 * nTurn + 1];
            nTurn += k;
            if (nTurn >= nPoints)
                nTurn -= nPoints;
        }
        pData[k] = (float)dReal;
        pData[k + nBins] = (float)dImag;
    }
    HeapFree(GetProcessHeap(), 0, pValues);
}

static const IHostFFTVtbl kTransformVtbl = {Unused, Unused, Transform, PreTransform};

/* The one transform: it keeps nothing between calls, so any number of
   threads may call it at once. */
static IHostFFT g_transform = {&kTransformVtbl};

static int IsHostFFT(const HostIID* pIID)
{
    int i;
    if (pIID->Data1 != IID_IHostFFT.Data1 || pIID->Data2 != IID_IHostFFT.Data2 || pIID->Data3 != IID_IHostFFT.Data3)
        return 0;
    for (i = 0; i < 8; ++i)
        if (pIID->Data4[i] != IID_IHostFFT.Data4[i])
            return 0;
    return 1;
}

/* __cdecl, exported under its plain name by both compiler families. */
__declspec(dllexport) void* __cdecl CreateInterface(const void* pIID)
{
    return pIID && IsHostFFT((const HostIID*)pIID) ? &g_transform : NULL;
}
