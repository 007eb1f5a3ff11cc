// Sonabar.dll's one export: the band levels of a block of stereo samples,
// for hosts in C++ and in C (minimal_host.c is the smallest correct host,
// in C: in example\ of the release archive, examples/ of the sources).
//
// A host loads Sonabar.dll, looks up "GetFFTSp" with GetProcAddress (as a
// PFN_GetFFTSp) and calls it once per block. Its transform module,
// Tonewerk.dll (host_interfaces.h), must be loaded before the first call
// of GetFFTSp, not necessarily before Sonabar.dll: that call looks it up
// among the loaded modules by file name alone (step 1 below), so it takes
// any loaded module named Tonewerk.dll. A host loads its own by its full
// path and has no other module of that name loaded. The library makes no
// thread, takes no lock, reads no file and keeps no setting; its entry
// point, which Windows calls on every load, unload and thread start or
// end, returns at once. Its only output besides the levels is one line on
// the debugger output when it cannot obtain the transform (step 1 below).
//
// Lifetime: Tonewerk.dll and the transform it handed out must stay loaded
// and alive for as long as Sonabar.dll is loaded; a call after Tonewerk.dll
// was freed ends in an access violation inside Sonabar.dll. A host that
// unloads Tonewerk.dll unloads Sonabar.dll first.
//
// Threads: the first call after each load must not overlap another call
// (two first calls at once would each run the factory). Later calls may
// come from any thread, one at a time or several at once: the library keeps
// nothing between calls but the transform, which must then be reentrant.
//
// Floating point: the levels do not depend on the calling thread's state.
// The library's own arithmetic runs in round to nearest, no flush-to-zero,
// no denormals-are-zero, every SSE exception masked, and the x87 at 64-bit
// precision, round to nearest, every exception masked; the factory and the
// transform run in the caller's state as it was, status flags included.
// GetElementPtr and SetElement may be called in the library's control
// words (MXCSR 0x1F80, x87 0x037F). They see the caller's sticky x87
// flags (none where it left an x87 exception pending), with, in
// SetElement, those the transform and the library's x87 arithmetic
// raised; MXCSR holds only the library's flags. No flag they raise or
// clear reaches the caller. On return MXCSR and the x87 control and status
// words are as the host's code the call ran last left them: the
// transform, or on a call that reaches none, the factory, or else the
// caller. So the caller has its control words and its flags, with only
// those its factory and transform raised added, and the x87 condition
// codes as the transform left them; no flag of the library's arithmetic
// and no floating-point exception reaches it. The x87's last instruction
// and operand pointers are not kept: where the library's arithmetic used
// the x87, they point into it.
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
// pReserved is never read. pArray holds the block, signed 32-bit samples
// taken as they are, at the host's own scale, and receives the levels.
// nSamples is the number of elements to read, both channels counted:
// left at 2i, right at 2i + 1. With n = nSamples / 2 points and m =
// nSamples / 4 bins (integer division), one call does, in this order:
//
//   1. On the first call after each load of Sonabar.dll, whatever its counts
//      (nSamples 0 too): look up the loaded module "Tonewerk" with
//      GetModuleHandleA, which loads nothing and finds a module whose file
//      is named Tonewerk.dll, in any folder and any case (one loaded from
//      Tonewerk.bin is not found), then its export "CreateInterface", and
//      call that factory with the address of IID_IHostFFT. The result is
//      kept, null or not, until Sonabar.dll is unloaded, and never released.
//      There is no second attempt: a first call before Tonewerk.dll is
//      loaded, a warm-up call too, leaves the library without a transform
//      until Sonabar.dll is unloaded and loaded again. Each failure sends
//      one line to the debugger output (OutputDebugStringA) and nothing
//      else: Shift-JIS, a black square (the bytes 0x81 0xA1), then one of
//        "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle"    (no module)
//        "ERROR - CreateInterface==NULL - GetVexaIF GetProcAddress"
//                                                         (no factory)
//        "ERROR - pGuid==NULL - GetVexaIF CreateInterface"   (it gave null)
//      and a lone line feed. Success says nothing.
//   2. A block of n floats from the process heap, then
//      pArray->GetElementPtr(0), (1), ... (2n - 1), strictly ascending; each
//      value is read at once and no address is kept. A null address reads
//      as 0. With an odd nSamples the last element is never read.
//   3. Each pair folded to one float: (L + R) / 2, worked out exactly for
//      every pair of 32-bit values and rounded once to the nearest float, a
//      tie to the even one (16777217 and 0 give 8388608, 16777219 and 0
//      give 8388610). Then PreTransform(n, buffer) and Transform(n,
//      kSonabarTransformMode, buffer) on the transform, after which the
//      buffer's first 2m floats must hold the spectrum in split form: bin
//      k's two parts at k and k + m.
//   4. A block of m integers from the process heap, then
//      pArray->SetElement(0, &level), (1, ...), ... (nBands - 1, ...),
//      ascending; each address is valid only during its call. The levels
//      overwrite elements 0 to nBands - 1 of the block they came from;
//      every read comes before the first write. None when nBands <= 0.
//      Both heap blocks are freed before the call returns.
//
// A level is trunc((ln(sqrt(x^2 + y^2)) * 20 - 300) * 1.75) of its bin's
// two parts in IEEE double, truncated toward zero; a magnitude of 0,
// infinity or NaN gives 0. About 4 levels a decibel: magnitude 1 gives
// -525, 10 gives -444, e^15 gives 0, 10^7 gives 39; the levels of two
// floats run from -4139 (the smallest positive float, the subnormal
// 2^-149) to 2592 (two of the largest). Quiet input reads below 0, and
// level 0 is silence, a call that could not be served (below) and a
// magnitude of about e^15 alike: the levels cannot tell them apart, and only
// the debugger line says that the transform is missing.
//
// Band j reports bin trunc(j * step), step = (nSamples * 0.25) / nBands
// worked out first in double; bin 0 (the constant part) becomes bin 1, and
// a bin of m or more becomes m - 1 (only when nSamples is no multiple of
// 4). There is no limit on nBands: with more bands than bins, bands repeat
// bins. Bin k stands for the frequency k * rate / n Hz, rate being the
// samples' rate: at 44100 Hz with nSamples 4096 and 32 bands, band 1
// reports bin 32, 689.1 Hz, and band 2 bin 64, 1378.1 Hz. A band shows its
// bin alone, not the frequencies up to the next band's: a tone between
// the bins that bands report reaches them only by the transform's leakage
// (README.txt gives figures). SonabarBandBin and SonabarBandHz, at the end
// of this file, give a band's bin and its frequency by this rule.
//
// The all-zero answers: when there is no transform (the first call's
// lookup failed) or nSamples is below 8 (zero and negative included), the
// block is not read, nothing is transformed, no heap block is taken and
// every band gets level 0 through SetElement as in step 4. When the first
// heap block cannot be had, the same; when only the second cannot, steps 2
// and 3 have run, the first block is freed, and every band gets level 0.
//
// The host's part: its Tonewerk.dll loaded before the first call; an
// array of at least max(nSamples, nBands) elements; and an nSamples whose
// n its transform accepts. The transform receives n = nSamples / 2 points
// whatever nSamples is, odd when nSamples is 2 more than a multiple of 4
// (n = 5 for 10): a host passes a multiple of 4 of at least 8 that its
// transform takes.
#ifdef __cplusplus
extern "C" {
#endif
SONABAR_EXPORT void HOST_STDCALL GetFFTSp(void* pReserved, IHostIntArray* pArray, int32_t nSamples, int32_t nBands);
#ifdef __cplusplus
}
#endif

// The export's type, for a host that finds it with GetProcAddress.
typedef void(HOST_STDCALL* PFN_GetFFTSp)(void* pReserved, IHostIntArray* pArray, int32_t nSamples, int32_t nBands);

// The band rule for a host that labels its bands or draws them over
// frequency: inline functions of this header, which Sonabar.dll computes
// its bands with too, so a label names the bin the band reports. Nothing
// is exported for them. Static inline in C (__inline before C99, as cl and
// GCC's gnu89 take it), inline in C++.
#if defined(__cplusplus)
#define SONABAR_INLINE inline
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L
#define SONABAR_INLINE static inline
#else
#define SONABAR_INLINE static __inline
#endif

// The rule's bins follow from rounding to double at each step, as the
// library's SSE2 arithmetic does. Where a compiler keeps doubles in the x87
// (GCC's default for 32-bit x86, cl's /arch:IA32), they carry the x87's
// precision, 64 bits under the mingw-w64 runtime, and a band whose j * step
// is a whole number could get the bin beside the library's; a volatile
// double is rounded to double when it is stored. They run in the calling
// thread's floating-point state, the library's in its own: they give the
// library's bins in round to nearest, the state a thread starts in.
#if (defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0) || (defined(_M_IX86_FP) && _M_IX86_FP < 2)
#define SONABAR_ROUNDED_DOUBLE volatile double
#else
#define SONABAR_ROUNDED_DOUBLE double
#endif

// The bin band nBand of nBands reports in a call with nSamples, from 1 to
// nSamples / 4 - 1. 0, the bin no band reports, for counts where a call
// reports no bin: nSamples below 8, nBands below 1, and nBand below 0 or
// not below nBands.
SONABAR_INLINE int32_t SonabarBandBin(int32_t nBand, int32_t nSamples, int32_t nBands)
{
    SONABAR_ROUNDED_DOUBLE dStep;
    SONABAR_ROUNDED_DOUBLE dBin;
    int32_t nBin;
    if (nSamples < 8 || nBand < 0 || nBand >= nBands)
        return 0;
    dStep = (nSamples * 0.25) / nBands;
    dBin = nBand * dStep;
    nBin = (int32_t)dBin;
    if (nBin == 0)
        nBin = 1;
    if (nBin >= nSamples / 4)
        nBin = nSamples / 4 - 1;
    return nBin;
}

// The frequency in Hz of that bin for samples at dSampleRate Hz: bin k of
// n = nSamples / 2 points lies at k * dSampleRate / n. 0 where
// SonabarBandBin gives 0.
SONABAR_INLINE double SonabarBandHz(int32_t nBand, int32_t nSamples, int32_t nBands, double dSampleRate)
{
    int32_t nBin = SonabarBandBin(nBand, nSamples, nBands);
    return nBin == 0 ? 0.0 : nBin * dSampleRate / (nSamples / 2);
}

#endif
