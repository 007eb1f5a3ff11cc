// This thread's floating-point state as a host sets it and as the tests
// compare it: MXCSR and the x87's control and status words, and the host
// settings a plug-in must expect to be called in.
#ifndef TESTING_FLOAT_STATE_FLOAT_STATE_H
#define TESTING_FLOAT_STATE_FLOAT_STATE_H

#include <stdint.h>
#include <string.h>

struct FloatState {
    uint32_t nMxcsr;
    uint16_t nX87Control;
    uint16_t nX87Status;

    bool operator==(const FloatState& other) const
    {
        return nMxcsr == other.nMxcsr && nX87Control == other.nX87Control && nX87Status == other.nX87Status;
    }
};

// Read with the no-wait forms, which raise no pending exception.
inline FloatState ReadFloatState()
{
    FloatState state;
    __asm__ volatile("stmxcsr %0\n\tfnstcw %1\n\tfnstsw %2"
                     : "=m"(state.nMxcsr), "=m"(state.nX87Control), "=m"(state.nX87Status));
    return state;
}

// Puts state in force as it is, every flag included, also an x87 exception
// left pending (the next waiting x87 instruction raises it).
inline void LoadFloatState(const FloatState& state)
{
    // fnstenv's 28 bytes: the control word first, the status word at 4.
    uint8_t environment[28];
    __asm__ volatile("fnstenv %0" : "=m"(environment));
    memcpy(environment, &state.nX87Control, sizeof state.nX87Control);
    memcpy(environment + 4, &state.nX87Status, sizeof state.nX87Status);
    // fldenv waits for a pending exception, so none may be left pending.
    __asm__ volatile("fnclex\n\tfldenv %0\n\tldmxcsr %1" : : "m"(environment), "m"(state.nMxcsr) : "memory");
}

// MXCSR's flags and masks, and the x87's; the x87's condition codes C0, C2
// and C3, as a comparison with a NaN leaves them.
const uint32_t kMxcsrFlags = 0x003F;
const uint32_t kMxcsrDenormalFlag = 0x0002;
const uint32_t kMxcsrZeroDivideFlag = 0x0004;
const uint32_t kMxcsrOverflowFlag = 0x0008;
const uint16_t kX87Flags = 0x003F;
const uint16_t kX87DenormalFlag = 0x0002;
const uint16_t kX87ZeroDivideFlag = 0x0004;
const uint16_t kX87OverflowFlag = 0x0008;
const uint16_t kX87Unordered = 0x4500;

// The control words a host may call in: each SSE rounding mode,
// flush-to-zero, denormals-are-zero, exceptions unmasked, each x87
// precision and rounding mode, x87 exceptions unmasked, and all at once.
struct HostFloatSetting {
    const char* pszName;
    uint32_t nMxcsr;
    uint16_t nX87Control;
};

const HostFloatSetting kHostFloatSettings[] = {
    {"the library's own", 0x1F80, 0x037F},
    {"Windows' default x87 precision, 53 bits", 0x1F80, 0x027F},
    {"x87 precision 24 bits", 0x1F80, 0x007F},
    {"SSE rounding down", 0x3F80, 0x037F},
    {"SSE rounding up", 0x5F80, 0x037F},
    {"SSE rounding toward zero", 0x7F80, 0x037F},
    {"SSE flush-to-zero", 0x9F80, 0x037F},
    {"SSE denormals-are-zero", 0x1FC0, 0x037F},
    {"SSE flush-to-zero and denormals-are-zero", 0x9FC0, 0x037F},
    {"SSE invalid, zero-divide and overflow unmasked", 0x1900, 0x037F},
    {"every SSE exception unmasked", 0x0000, 0x037F},
    {"x87 rounding down", 0x1F80, 0x077F},
    {"x87 rounding up", 0x1F80, 0x0B7F},
    {"x87 rounding toward zero", 0x1F80, 0x0F7F},
    {"x87 invalid, zero-divide and overflow unmasked", 0x1F80, 0x0372},
    {"every x87 exception unmasked", 0x1F80, 0x0340},
    {"all at once: toward zero, both flushes, 24 bits, nothing masked", 0xE040, 0x0C40},
};

// A host's state in setting: with a flag its own code raised earlier in
// MXCSR, and in the x87 where that exception is masked (an unmasked one
// would be pending).
inline FloatState HostFloatState(const HostFloatSetting& setting)
{
    const uint16_t nX87Masked = setting.nX87Control & kX87Flags;
    return {setting.nMxcsr | kMxcsrDenormalFlag, setting.nX87Control,
            static_cast<uint16_t>(kX87DenormalFlag & nX87Masked)};
}

#endif
