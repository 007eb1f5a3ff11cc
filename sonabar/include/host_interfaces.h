// The host's side of the contract: its two interfaces, laid out as the host
// lays them out, and the identifier of the transform interface.
//
// Both interfaces are abstract classes of plain virtual functions, so their
// members use the platform's member calling convention (thiscall on 32-bit
// Windows, with either compiler family). Operations the library never calls
// hold their places in the table; there is no virtual destructor, whose
// entries differ between compilers. The host owns every object behind them;
// the library never releases one.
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
struct HostIID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};

// {9B23F2E4-591E-44BE-9F59-0E5302EC794E}. A const at namespace scope is
// local to each file that includes it, in every version of C++, so every
// module has a copy of its own and needs nothing linked for it.
const HostIID IID_IHostFFT = {0x9B23F2E4, 0x591E, 0x44BE, {0x9F, 0x59, 0x0E, 0x53, 0x02, 0xEC, 0x79, 0x4E}};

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

// The nMode the library passes to IHostFFT::Transform, the only one it
// ever passes; what the mode means is the host's.
const int32_t kSonabarTransformMode = 1;

// The host's transform, obtained from Tonewerk's "CreateInterface" with the
// address of IID_IHostFFT (a __cdecl or a __stdcall factory both work).
// PreTransform then Transform (nMode kSonabarTransformMode), in place, leave
// the spectrum of the nPoints values at pData in split form: for each of
// the nPoints / 2 bins k, its two parts at positions k and k + nPoints / 2.
// Which point counts it accepts, its scale and any window are the host's.
// Transform is the third entry of the table (0x08), PreTransform the fourth
// (0x0C).
class IHostFFT {
public:
    virtual void Unused1() = 0;
    virtual void Unused2() = 0;
    virtual void Transform(int32_t nPoints, int32_t nMode, float* pData) = 0;
    virtual void PreTransform(int32_t nPoints, float* pData) = 0;
};

#endif
