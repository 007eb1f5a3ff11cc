// The host's side of the contract: its two interfaces, laid out as the host
// lays them out, the identifier of the transform interface and the factory
// that hands the transform out; for C++ and for C.
//
// Both interfaces are tables of operations in a fixed order, called with
// the platform's member calling convention: thiscall on 32-bit Windows (the
// object in ecx, the arguments on the stack, removed by the callee), with
// either compiler family. In C++ they are abstract classes of plain virtual
// functions; in C, structs whose first member points at a table of function
// pointers in the same order (at the end of this file). Operations the
// library never calls hold their places in the table; there is no virtual
// destructor, whose entries differ between compilers. The host owns every
// object behind them; the library never releases one.
#ifndef SONABAR_INCLUDE_HOST_INTERFACES_H
#define SONABAR_INCLUDE_HOST_INTERFACES_H

#include <stdint.h>

// The host's plain C entry points on 32-bit Windows are __stdcall; elsewhere
// the platform has one C convention. GCC names 32-bit x86 __i386__, cl
// _M_IX86.
#if defined(_WIN32) && (defined(__i386__) || defined(_M_IX86))
#define HOST_STDCALL __stdcall
#else
#define HOST_STDCALL
#endif

// An interface identifier in the standard 16-byte layout.
typedef struct HostIID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
} HostIID;

// {9B23F2E4-591E-44BE-9F59-0E5302EC794E}. Static, in C and C++ alike: every
// file that includes this has a copy of its own and needs nothing linked
// for it.
static const HostIID IID_IHostFFT = {0x9B23F2E4, 0x591E, 0x44BE, {0x9F, 0x59, 0x0E, 0x53, 0x02, 0xEC, 0x79, 0x4E}};

// The nMode the library passes to IHostFFT::Transform, the only one it
// ever passes; what the mode means is the host's.
static const int32_t kSonabarTransformMode = 1;

// The factory: Tonewerk.dll exports it under the plain name
// "CreateInterface", with the signature
//
//   void* CreateInterface(const void* pIID);
//
// __cdecl or __stdcall (both work: the library puts its stack pointer back
// itself). Its exported name needs care. Declared
//
//   __declspec(dllexport) void* __cdecl CreateInterface(const void* pIID);
//
// (with extern "C" in C++), it is exported as CreateInterface by both
// compiler families with no .def file, as minimal_tonewerk.c does. A
// __stdcall factory marked __declspec(dllexport) is exported as
// _CreateInterface@4 by MSVC and as CreateInterface@4 by GCC, which the
// library does not find; it needs a .def file whose EXPORTS names
// CreateInterface, and no __declspec(dllexport), which would export the
// decorated name besides.
//
// pIID points at the 16 bytes of IID_IHostFFT inside Sonabar.dll's image.
// It returns the IHostFFT pointer itself (there is no out-parameter), or
// null for an identifier it does not hand out. The library calls it once
// per load of Sonabar.dll, on the thread of the first GetFFTSp call, in
// that thread's floating-point state.

#ifdef __cplusplus

// The caller's array of signed 32-bit integers. The first four operations
// are never called; they hold their places so GetElementPtr is the fifth
// entry of the table (offset 0x10) and SetElement the sixth (0x14).
class IHostIntArray {
public:
    virtual void Unused1() = 0;
    virtual void Unused2() = 0;
    virtual void Unused3() = 0;
    virtual void Unused4() = 0;
    // Address of element nIndex's value.
    virtual int32_t* GetElementPtr(int32_t nIndex) = 0;
    // Copies *pValue into element nIndex; pValue is valid only during the call.
    virtual void SetElement(int32_t nIndex, const int32_t* pValue) = 0;
};

// The host's transform, obtained from the factory above. PreTransform then
// Transform (nMode kSonabarTransformMode), in place, leave the spectrum of
// the nPoints values at pData in split form: for each of the nPoints / 2
// bins k, its two parts at positions k and k + nPoints / 2. pData is a
// block of the process heap of nPoints floats, aligned to 8 bytes and often
// to no more: a transform must not assume 16. nPoints is whatever
// GetFFTSp's nSamples / 2 is (get_fft_sp.h). Its scale and any window are
// the host's. When the host calls GetFFTSp on several threads at once, the
// transform is called on them at once. Transform is the third entry of the
// table (0x08), PreTransform the fourth (0x0C).
class IHostFFT {
public:
    virtual void Unused1() = 0;
    virtual void Unused2() = 0;
    virtual void Transform(int32_t nPoints, int32_t nMode, float* pData) = 0;
    virtual void PreTransform(int32_t nPoints, float* pData) = 0;
};

#else

#if !defined(_WIN32) || !(defined(__i386__) || defined(_M_IX86))
#error "The host's interfaces are declared for C on 32-bit Windows, where Sonabar.dll runs."
#endif

// The same two interfaces for C, each operation as the C++ class above has
// it. C on 32-bit Windows has no thiscall to name (cl's C has none), but
// __fastcall passes its first two arguments in ecx and edx and the rest on
// the stack, removed by the callee, as thiscall does: each operation is a
// __fastcall function whose first parameter is the object, which arrives in
// ecx as thiscall has it, and whose second, pUnusedEdx, only fills edx. A
// host never reads it, and passes 0 when it calls an operation itself.
typedef struct IHostIntArray IHostIntArray;
typedef struct IHostIntArrayVtbl {
    void(__fastcall* Unused1)(IHostIntArray* pThis, void* pUnusedEdx);
    void(__fastcall* Unused2)(IHostIntArray* pThis, void* pUnusedEdx);
    void(__fastcall* Unused3)(IHostIntArray* pThis, void* pUnusedEdx);
    void(__fastcall* Unused4)(IHostIntArray* pThis, void* pUnusedEdx);
    int32_t*(__fastcall* GetElementPtr)(IHostIntArray* pThis, void* pUnusedEdx, int32_t nIndex);
    void(__fastcall* SetElement)(IHostIntArray* pThis, void* pUnusedEdx, int32_t nIndex, const int32_t* pValue);
} IHostIntArrayVtbl;
struct IHostIntArray {
    const IHostIntArrayVtbl* lpVtbl;
};

typedef struct IHostFFT IHostFFT;
typedef struct IHostFFTVtbl {
    void(__fastcall* Unused1)(IHostFFT* pThis, void* pUnusedEdx);
    void(__fastcall* Unused2)(IHostFFT* pThis, void* pUnusedEdx);
    void(__fastcall* Transform)(IHostFFT* pThis, void* pUnusedEdx, int32_t nPoints, int32_t nMode, float* pData);
    void(__fastcall* PreTransform)(IHostFFT* pThis, void* pUnusedEdx, int32_t nPoints, float* pData);
} IHostFFTVtbl;
struct IHostFFT {
    const IHostFFTVtbl* lpVtbl;
};

#endif

#endif
