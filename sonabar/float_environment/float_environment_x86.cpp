#include "sonabar/float_environment/float_environment.h"

namespace {

// Set in the x87 status word while an unmasked exception is pending, which
// the next waiting x87 instruction raises.
const uint16_t kX87ErrorSummary = 0x0080;

// The x87 environment as fnstenv stores it, in 32-bit and in 64-bit mode.
struct X87Environment {
    uint16_t nControl;
    uint16_t nReserved1;
    uint16_t nStatus;
    uint16_t nReserved2;
    // The tag word and the last instruction's and operand's addresses.
    uint32_t nRest[5];
};

}

void EnterLibraryFloatEnvironment(CallerFloatEnvironment* pCaller)
{
    // The no-wait forms: a pending exception is not raised by reading.
    __asm__ volatile("stmxcsr %0\n\tfnstcw %1\n\tfnstsw %2"
                     : "=m"(pCaller->nMxcsr), "=m"(pCaller->nX87Control), "=m"(pCaller->nX87Status));
    if (pCaller->nX87Status & kX87ErrorSummary)
        __asm__ volatile("fnclex");
    const uint32_t nMxcsr = kLibraryMxcsr;
    const uint16_t nX87Control = kLibraryX87Control;
    __asm__ volatile("ldmxcsr %0\n\tfldcw %1" : : "m"(nMxcsr), "m"(nX87Control) : "memory");
}

void LeaveLibraryFloatEnvironment(const CallerFloatEnvironment* pCaller)
{
    uint16_t nX87Status;
    __asm__ volatile("fnstsw %0" : "=m"(nX87Status));
    if (nX87Status == pCaller->nX87Status) {
        __asm__ volatile("fldcw %0" : : "m"(pCaller->nX87Control) : "memory");
    } else {
        // Only a whole environment loads a status word back: the library's
        // x87 arithmetic changed it (calls without a scalar level do not).
        X87Environment environment;
        __asm__ volatile("fnstenv %0" : "=m"(environment));
        environment.nControl = pCaller->nX87Control;
        environment.nStatus = pCaller->nX87Status;
        __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
    }
    __asm__ volatile("ldmxcsr %0" : : "m"(pCaller->nMxcsr) : "memory");
}
