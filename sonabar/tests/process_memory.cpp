#include "sonabar/tests/process_memory.h"

#include <windows.h>
#include <psapi.h>

ProcessMemory MeasureProcessMemory()
{
    ProcessMemory memory = {};
    // PagefileUsage is the commit charge, the figure Windows also gives as
    // PrivateUsage; Wine fills in only PagefileUsage.
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        memory.cbPrivate = counters.PagefileUsage;

    HANDLE hHeap = GetProcessHeap();
    HeapLock(hHeap);
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(hHeap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            memory.cbHeapInUse += entry.cbData;
    HeapUnlock(hHeap);
    return memory;
}
