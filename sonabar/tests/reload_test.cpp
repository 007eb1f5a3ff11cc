// Sonabar.dll loaded, used, freed and loaded again in one process, as a host
// does when its user turns the display off and on: each load starts afresh,
// finding the transform that is there now, and the cycles leave no memory
// behind.
//
//   sonabar_reload_test SONABAR_DLL TONEWERK_DLL
#include "testing/sonabar_loading/sonabar_loading.h"
#include "sonabar/tests/process_memory.h"
#include "testing/host_doubles/recording_int_array.h"
#include "testing/win32_test_main/test_arguments.h"
#include "sonabar/tests/tone_block.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

const int kWarmUpCycles = 20;
const int kCycles = 500;
const size_t kMemorySlack = 64 * 1024;

// The module's name as the loader knows it: the file name of its path.
std::string ModuleName(const std::string& path)
{
    return path.substr(path.find_last_of("\\/") + 1);
}

// What one load of Sonabar.dll did; all empty when it could not be loaded.
struct Cycle {
    // Gone from the process after FreeLibrary, so the next load is new.
    bool bUnloaded = false;
    std::vector<std::string> log;
    std::vector<int32_t> levels;
};

// Loads Sonabar.dll, makes one call and frees it.

Cycle LoadCallFree()
{
    Cycle cycle;
    const LoadedSonabar sonabar = LoadSonabar(TestArgument(0));
    const PFN_GetFFTSp pfnGetFFTSp = sonabar.pfnGetFFTSp;
    if (!pfnGetFFTSp)
        return cycle;
    RecordingIntArray array(ToneBlock(), cycle.log);
    pfnGetFFTSp(nullptr, &array, kToneSamples, kToneBands);
    cycle.levels.assign(array.Values().begin(), array.Values().begin() + kToneBands);
    FreeLibrary(sonabar.hModule);
    cycle.bUnloaded = GetModuleHandleA(ModuleName(TestArgument(0)).c_str()) == nullptr;
    return cycle;
}

TEST(SonabarReload, EachLoadFindsTheTransformAfreshAndCyclesKeepMemoryFlat)
{
    // Without Tonewerk.dll: silence, the block unread.
    const Cycle without = LoadCallFree();
    EXPECT_TRUE(without.bUnloaded);
    EXPECT_EQ(without.levels, std::vector<int32_t>(kToneBands, 0));
    EXPECT_EQ(without.log.size(), static_cast<size_t>(kToneBands));

    // With it, the next load reads the block and reports the tone.
    ASSERT_TRUE(LoadLibraryA(TestArgument(1).c_str()) != nullptr);
    const Cycle with = LoadCallFree();
    EXPECT_TRUE(with.bUnloaded);
    ASSERT_EQ(with.log.size(), static_cast<size_t>(kToneSamples + kToneBands));
    EXPECT_GT(with.levels[kToneBand], 0);

    for (int i = 0; i < kWarmUpCycles; ++i)
        LoadCallFree();
    const ProcessMemory before = MeasureProcessMemory();
    int nDiffering = 0;
    for (int i = 0; i < kCycles; ++i) {
        const Cycle cycle = LoadCallFree();
        nDiffering += !cycle.bUnloaded || cycle.log != with.log || cycle.levels != with.levels;
    }
    const ProcessMemory after = MeasureProcessMemory();
    EXPECT_EQ(nDiffering, 0);
    EXPECT_EQ(after.cbHeapInUse, before.cbHeapInUse);
    EXPECT_LE(after.cbPrivate, before.cbPrivate + kMemorySlack);
    printf("%d load, call, free cycles: private memory %zu -> %zu bytes, process heap in use %zu -> %zu bytes\n",
           kCycles, before.cbPrivate, after.cbPrivate, before.cbHeapInUse, after.cbHeapInUse);
}

}
