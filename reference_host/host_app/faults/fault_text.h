// The line that says what fault stopped a run: the exception, by its name
// and code, and where it happened, as a module and the offset in it, the
// form a debugger and llvm-symbolizer take.
#ifndef REFERENCE_HOST_HOST_APP_FAULTS_FAULT_TEXT_H
#define REFERENCE_HOST_HOST_APP_FAULTS_FAULT_TEXT_H

#include <stdint.h>
#include <string>

// As Windows names the exception, "access violation" for 0xC0000005;
// "exception" for a code it does not know.
std::string ExceptionName(uint32_t nCode);

// "access violation (0xC0000005) at Sonabar.dll+0x1A2B", or with an empty
// module, "... at 0x12345678, in no module", nAt then being the address.
std::string FaultText(uint32_t nCode, const std::string& module, uint32_t nAt);

#endif
