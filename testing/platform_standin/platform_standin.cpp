/*
 * Fakes the platform functions over one shared State. Tests fill it through the standin functions,
 * the code under test reaches it through the Platform functions, and both sides append to or read
 * the same log. Reset between tests keeps one test's modules and blocks from showing up in the
 * next.
 */
#include "testing/platform_standin/platform_standin.h"

#include "sonabar/platform/platform.h"

#include <map>
#include <stdlib.h>

namespace {

struct Module {
    std::string name;
    std::map<std::string, void*> exports;
};

struct State {
    std::map<void*, Module> modules;
    std::vector<std::string> log;
    std::vector<std::string> debugOutput;
    std::map<void*, size_t> liveBlocks;
    // Counts down to the failing allocation; 0 means none is planned.
    int nAllocationsUntilFailure = 0;
};

State& TheState()
{
    // Built on first use, so it is ready even when called during static initialization.
    static State state;
    return state;
}

}

namespace standin {

void Reset()
{
    State& state = TheState();
    state.modules.clear();
    state.log.clear();
    state.debugOutput.clear();
    state.nAllocationsUntilFailure = 0;
    // Freeing one of these blocks later is logged as unknown and does not release it.
    state.liveBlocks.clear();
}

void AddModule(const char* pszName, void* hModule)
{
    // Indexing creates a missing entry, so AddModule and AddExport work in either order for a
    // handle.
    TheState().modules[hModule].name = pszName;
}

void AddExport(void* hModule, const char* pszName, void* pfnExport)
{
    TheState().modules[hModule].exports[pszName] = pfnExport;
}

void FailAllocation(int nOrdinal)
{
    TheState().nAllocationsUntilFailure = nOrdinal;
}

std::vector<std::string>& Log()
{
    return TheState().log;
}

const std::vector<std::string>& DebugOutput()
{
    return TheState().debugOutput;
}

int LiveAllocations()
{
    return static_cast<int>(TheState().liveBlocks.size());
}

}

void* PlatformGetModuleHandle(const char* pszModule)
{
    State& state = TheState();
    state.log.push_back(std::string("GetModuleHandle ") + pszModule);
    // The match is exact, case included.
    for (auto& entry : state.modules)
        if (entry.second.name == pszModule)
            return entry.first;
    return nullptr;
}

void* PlatformGetProcAddress(void* hModule, const char* pszExport)
{
    State& state = TheState();
    state.log.push_back(std::string("GetProcAddress ") + pszExport);
    auto module = state.modules.find(hModule);
    if (module == state.modules.end())
        return nullptr;
    auto found = module->second.exports.find(pszExport);
    return found == module->second.exports.end() ? nullptr : found->second;
}

void PlatformOutputDebugString(const char* pszText)
{
    State& state = TheState();
    state.log.push_back("OutputDebugString");
    state.debugOutput.push_back(pszText);
}

void* PlatformHeapAlloc(size_t cbSize)
{
    State& state = TheState();
    const std::string entry = "HeapAlloc " + std::to_string(cbSize);
    // With FailAllocation(2) the first call takes 2 to 1 and succeeds, the second takes 1 to 0 and
    // fails; at 0 the countdown is off and later calls go through.
    if (state.nAllocationsUntilFailure > 0 && --state.nAllocationsUntilFailure == 0) {
        state.log.push_back(entry + " failed");
        return nullptr;
    }
    void* pBlock = malloc(cbSize);
    if (!pBlock) {
        state.log.push_back(entry + " failed");
        return nullptr;
    }
    state.log.push_back(entry);
    state.liveBlocks[pBlock] = cbSize;
    return pBlock;
}

void PlatformHeapFree(void* pBlock)
{
    State& state = TheState();
    auto found = state.liveBlocks.find(pBlock);
    // A null pointer lands here too, since null is never recorded as live.
    if (found == state.liveBlocks.end()) {
        // A block this heap never gave out, or gave out and took back.
        state.log.push_back("HeapFree unknown block");
        return;
    }
    // The size is read from the entry, so this must precede the erase.
    state.log.push_back("HeapFree " + std::to_string(found->second));
    state.liveBlocks.erase(found);
    free(pBlock);
}
