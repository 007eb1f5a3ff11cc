// How much memory this process holds, for tests that a loop does not grow it.
#ifndef SONABAR_TESTS_PROCESS_MEMORY_H
#define SONABAR_TESTS_PROCESS_MEMORY_H

#include <stddef.h>

struct ProcessMemory {
    // Private memory committed to the process: its commit charge.
    size_t cbPrivate;
    // Bytes in the process heap's blocks in use, where Sonabar.dll allocates.
    size_t cbHeapInUse;
};

ProcessMemory MeasureProcessMemory();

#endif
