// A stand-in for the kernel services, linked into programs built for
// testing: fake modules with fake exports, the debugger output kept, and
// heap allocations that can be made to fail. Every call is written to one
// event log that test doubles can share, so the order of everything a call
// of the library does can be checked at once.
#ifndef TESTING_PLATFORM_STANDIN_PLATFORM_STANDIN_H
#define TESTING_PLATFORM_STANDIN_PLATFORM_STANDIN_H

#include <string>
#include <vector>

namespace standin {

// Forgets modules, output, the log, any planned failure and the blocks
// still live, so that each test counts only its own. A block forgotten
// is not freed: LeakSanitizer still reports it at exit.
void Reset();

void AddModule(const char* pszName, void* hModule);
void AddExport(void* hModule, const char* pszName, void* pfnExport);

// The nOrdinal-th allocation from now (1 for the next) fails; 0 for none.
void FailAllocation(int nOrdinal);

// Entries such as "GetModuleHandle Tonewerk", "HeapAlloc 64", "HeapFree 64".
std::vector<std::string>& Log();
// Each string sent to the debugger, byte for byte.
const std::vector<std::string>& DebugOutput();
// Blocks obtained and not yet released.
int LiveAllocations();

}

#endif
