// What the header of a module file says about loading it into a 32-bit
// x86 process such as every host of Sonabar: a 64-bit DLL, or a file that
// is no DLL at all, is named before the loader says less.
#ifndef REFERENCE_HOST_MODULE_LOADING_MODULE_HEADER_H
#define REFERENCE_HOST_MODULE_LOADING_MODULE_HEADER_H

#include <stddef.h>
#include <stdint.h>
#include <string>

// How many of a file's first bytes ModuleHeaderProblem needs.
const size_t kModuleHeadBytes = 4096;

// Why the file whose first cbHead bytes are at pHead is no 32-bit x86
// DLL, as "an x64 DLL, not 32-bit x86"; empty when its header is that of
// one, or lies beyond those bytes, for the loader to judge.
std::string ModuleHeaderProblem(const uint8_t* pHead, size_t cbHead);

#endif
