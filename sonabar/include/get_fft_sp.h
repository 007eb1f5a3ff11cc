// Sonabar.dll's one export: the band levels of a block of stereo samples.
//
// A host loads Sonabar.dll, looks up "GetFFTSp" with GetProcAddress (as a
// PFN_GetFFTSp) and calls it once per block, on its own thread; the
// library makes no thread, takes no lock, reads no file, keeps no setting
// and does nothing when it is loaded or unloaded. Its only output besides
// the levels is one line on the debugger output when it cannot obtain the
// transform (see GetFFTSp's first call below).
#ifndef SONABAR_INCLUDE_GET_FFT_SP_H
#define SONABAR_INCLUDE_GET_FFT_SP_H

#include "host_interfaces.h"

#if defined(_WIN32)
#define SONABAR_EXPORT
#else
#define SONABAR_EXPORT __attribute__((visibility("default")))
#endif

// Calling convention: C linkage, exported undecorated as "GetFFTSp";
// __stdcall on 32-bit Windows (the callee removes its 16 bytes of
// arguments). No result: the levels are the output.
//
// pReserved is never read. pArray holds the block and receives the levels.
// nSamples is the number of elements to read, both channels counted:
// left at 2i, right at 2i + 1. With n = nSamples / 2 points and
// m = nSamples / 4 bins (integer division), one call does, in this order:
//
//   1. On the process's first call only: look up the already loaded module
//      "Tonewerk" (it loads nothing), its export "CreateInterface", and call
//      that with the address of IID_IHostFFT. The result is kept, null or
//      not, for as long as the library stays loaded, and never released;
//      there is no second attempt. Each failure sends one line to the
//      debugger output (OutputDebugStringA) and nothing else: Shift-JIS,
//      a black square (the bytes 0x81 0xA1), then one of
//        "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle"    (no module)
//        "ERROR - CreateInterface==NULL - GetVexaIF GetProcAddress"
//                                                         (no factory)
//        "ERROR - pGuid==NULL - GetVexaIF CreateInterface"   (it gave null)
//      and a lone line feed. Success says nothing.
//   2. pArray->GetElementPtr(0), (1), ... (2n - 1), strictly ascending; each
//      value is read at once and no address is kept. A null address reads
//      as 0. With an odd nSamples the last element is never read.
//   3. Each pair folded to one float, (L + R) / 2, exact for every pair of
//      32-bit values; then PreTransform(n, buffer) and
//      Transform(n, kSonabarTransformMode, buffer) on the transform, after
//      which the buffer's first 2m floats must hold the spectrum in split
//      form: bin k's two parts at k and k + m.
//   4. pArray->SetElement(0, &level), (1, ...), ... (nBands - 1, ...),
//      ascending; each address is valid only during its call. The levels
//      overwrite elements 0 to nBands - 1 of the block they came from;
//      every read comes before the first write. None when nBands <= 0.
//
// A level is trunc((ln(sqrt(x^2 + y^2)) * 20 - 300) * 1.75) of its bin's
// two parts in IEEE double, truncated toward zero; a magnitude of 0,
// infinity or NaN gives 0. About 4 levels a decibel: magnitude 1 gives
// -525, 10 gives -444, e^15 gives 0, 10^7 gives 39; the levels of two
// floats run from -4139 (the smallest float) to 2592 (two of the largest).
//
// Band j reports bin trunc(j * step), step = (nSamples * 0.25) / nBands
// worked out first in double; bin 0 (the constant part) becomes bin 1, and
// a bin of m or more becomes m - 1 (only when nSamples is no multiple of 4).
//
// The all-zero answers: when there is no transform (the first call's
// lookup failed), nSamples is below 8 (zero and negative included), or a
// buffer cannot be had from the process heap, every band gets level 0
// through SetElement as in step 4. Without a transform or the first buffer
// the block is not read and nothing is transformed; when only the second
// buffer fails, steps 2 and 3 have run.
//
// The host's part: a transform module loaded before the first call;
// nSamples a positive multiple of 4 of at least 8 that its transform
// accepts for n points; an array of at least max(nSamples, nBands)
// elements. Each call takes two blocks from the process heap (n floats,
// then m integers) and frees both before it returns.
extern "C" SONABAR_EXPORT void HOST_STDCALL GetFFTSp(void* pReserved, IHostIntArray* pArray, int32_t nSamples,
                                                     int32_t nBands);

// The export's type, for a host that finds it with GetProcAddress.
typedef void(HOST_STDCALL* PFN_GetFFTSp)(void* pReserved, IHostIntArray* pArray, int32_t nSamples, int32_t nBands);

#endif
