// How many bytes of arguments a call of GetFFTSp takes off the stack, for
// hosts of either Windows compiler family: esp is kept in callee-saved esi,
// the four arguments pushed, and esp after the return compared with it.
#ifndef SONABAR_TESTS_STACK_CHECK_H
#define SONABAR_TESTS_STACK_CHECK_H

#include "sonabar/include/get_fft_sp.h"

inline int32_t StackBytesRemovedByCall(PFN_GetFFTSp pfnGetFFTSp, void* pReserved, IHostIntArray* pArray,
                                       int32_t nSamples, int32_t nBands)
{
    const uint32_t arguments[4] = {reinterpret_cast<uint32_t>(pReserved), reinterpret_cast<uint32_t>(pArray),
                                   static_cast<uint32_t>(nSamples), static_cast<uint32_t>(nBands)};
    uint32_t nBefore;
    uint32_t nAfter;
    __asm__ volatile("movl %%esp, %%esi\n\t"
                     "pushl 12(%3)\n\t"
                     "pushl 8(%3)\n\t"
                     "pushl 4(%3)\n\t"
                     "pushl 0(%3)\n\t"
                     "call *%2\n\t"
                     "movl %%esp, %%edi\n\t"
                     "movl %%esi, %%esp"
                     : "=&S"(nBefore), "=&D"(nAfter), "+a"(pfnGetFFTSp)
                     : "b"(arguments)
                     : "ecx", "edx", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
    return static_cast<int32_t>(nAfter - (nBefore - sizeof(arguments)));
}

#endif
