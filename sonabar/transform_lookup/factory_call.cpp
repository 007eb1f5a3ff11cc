#include "sonabar/transform_lookup/factory_call.h"

void* CallFactory(void* pfnFactory, const void* pArgument)
{
#if defined(_WIN32) && defined(__i386__)
    // Keep esp in callee-saved esi across the call, so whoever removes the
    // argument, the stack is restored. eax carries the result; ecx, edx and
    // the vector registers are the callee's to clobber.
    void* pResult;
    __asm__ volatile("movl %%esp, %%esi\n\t"
                     "pushl %2\n\t"
                     "call *%1\n\t"
                     "movl %%esi, %%esp"
                     : "=a"(pResult)
                     : "r"(pfnFactory), "r"(pArgument)
                     : "esi", "ecx", "edx", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6",
                       "xmm7");
    return pResult;
#else
    return reinterpret_cast<void* (*)(const void*)>(pfnFactory)(pArgument);
#endif
}
