// The floating-point environment the library's own arithmetic runs in,
// whatever the host's thread has set. Its levels are defined and proven in
// round to nearest with no denormal flushed, and an exception unmasked by
// the host must not be raised inside the library: the library switches to
// its own environment for its arithmetic and back to the caller's for the
// caller's code, leaving no flag of its own behind.
#ifndef SONABAR_FLOAT_ENVIRONMENT_FLOAT_ENVIRONMENT_H
#define SONABAR_FLOAT_ENVIRONMENT_FLOAT_ENVIRONMENT_H

#include <stdint.h>

// SSE: round to nearest, no flush-to-zero, no denormals-are-zero, every
// exception masked, no flag set.
const uint32_t kLibraryMxcsr = 0x1F80;

// x87, which the logarithm uses: 64-bit precision, round to nearest, every
// exception masked.
const uint16_t kLibraryX87Control = 0x037F;

// The caller's environment, kept while the library's is in force.
struct CallerFloatEnvironment {
    uint32_t nMxcsr;
    uint16_t nX87Control;
    uint16_t nX87Status;
};

// Keeps the caller's environment in *pCaller and puts the library's in
// force. An x87 exception the caller left pending is held back until
// LeaveLibraryFloatEnvironment, so that it is not raised in the library.
void EnterLibraryFloatEnvironment(CallerFloatEnvironment* pCaller);

// Puts back exactly what *pCaller holds, both control words and every
// status flag: nothing the library's arithmetic raised since reaches the
// caller.
void LeaveLibraryFloatEnvironment(const CallerFloatEnvironment* pCaller);

#endif
