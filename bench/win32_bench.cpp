// GetFFTSp in the built Sonabar.dll against the host-call floor and the
// straightforward computation, under Wine. Each repetition times a batch
// of calls of every routine, in an order that rotates; the ratios are the
// medians of each repetition's own, which a machine busy with other work
// disturbs less than the ratios of separate medians.
#include "bench/bench_block.h"
#include "bench/host_call_floor.h"
#include "bench/level_sweep.h"
#include "bench/straightforward.h"

#include "reference_host/module_loading/module_loading.h"

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kRepetitions = 101;
const double kBatchSeconds = 0.001;

PFN_GetFFTSp g_pfnGetFFTSp;
IHostFFT* g_pTransform;

void Export(IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    g_pfnGetFFTSp(nullptr, pArray, nSamples, nBands);
}

void Floor(IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    HostCallFloor(g_pTransform, pArray, nSamples, nBands);
}

void Straightforward(IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    StraightforwardSpectrum(g_pTransform, pArray, nSamples, nBands);
}

double Seconds()
{
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

// Nanoseconds per call over nCalls calls.
double TimeBatch(BlockRoutine pfnRoutine, BlockArray& array, const BenchBlock& block, int nCalls)
{
    const double dStart = Seconds();
    for (int i = 0; i < nCalls; ++i)
        pfnRoutine(&array, block.nSamples, block.nBands);
    return (Seconds() - dStart) * 1e9 / nCalls;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Loads the no-op Tonewerk.dll, then Sonabar.dll, which will find it by
// name on its first call; false with a message when either is missing.
bool LoadModules()
{
    const std::wstring directory = ProgramDirectory();
    const std::wstring tonewerk = directory + L"bench_tonewerk\\Tonewerk.dll";
    HMODULE hTonewerk = LoadLibraryW(tonewerk.c_str());
    typedef void*(__cdecl * PFN_CreateInterface)(const void*);
    PFN_CreateInterface pfnCreate = hTonewerk ? reinterpret_cast<PFN_CreateInterface>(reinterpret_cast<void*>(
                                                    GetProcAddress(hTonewerk, "CreateInterface")))
                                              : nullptr;
    g_pTransform = pfnCreate ? static_cast<IHostFFT*>(pfnCreate(&IID_IHostFFT)) : nullptr;
    if (!g_pTransform) {
        fprintf(stderr, "no no-op transform from %ls\n", tonewerk.c_str());
        return false;
    }
    const std::wstring sonabar = directory + L"Sonabar.dll";
    HMODULE hSonabar = LoadLibraryW(sonabar.c_str());
    g_pfnGetFFTSp = hSonabar ? FindGetFFTSp(hSonabar) : nullptr;
    if (!g_pfnGetFFTSp) {
        fprintf(stderr, "no GetFFTSp in %ls\n", sonabar.c_str());
        return false;
    }
    return true;
}

}

int main()
{
    if (!LoadModules())
        return 1;
    for (const BenchBlock& block : kBenchBlocks)
        if (!SameLevels(Export, Straightforward, block))
            return 1;
    if (!SweepLevels())
        return 1;

    const BlockRoutine routines[] = {Export, Floor, Straightforward};
    const int kRoutines = 3;
    printf("\nWin32 under Wine, medians of %d interleaved repetitions:\n", kRepetitions);
    PrintTableHeading();
    for (const BenchBlock& block : kBenchBlocks) {
        BlockArray array(block.nSamples, block.nBands);
        // As many calls per batch as the slowest routine makes in kBatchSeconds.
        const double dSlowest = TimeBatch(Straightforward, array, block, 100);
        const int nCalls = std::max(1, static_cast<int>(kBatchSeconds * 1e9 / dSlowest));
        std::vector<double> times[kRoutines];
        std::vector<double> toFloor;
        std::vector<double> toStraightforward;
        for (int r = 0; r < kRepetitions; ++r) {
            double dTimes[kRoutines];
            for (int i = 0; i < kRoutines; ++i) {
                const int nRoutine = (r + i) % kRoutines;
                dTimes[nRoutine] = TimeBatch(routines[nRoutine], array, block, nCalls);
                times[nRoutine].push_back(dTimes[nRoutine]);
            }
            toFloor.push_back(dTimes[0] / dTimes[1]);
            toStraightforward.push_back(dTimes[0] / dTimes[2]);
        }
        PrintTableRow(block, Median(times[0]), Median(times[1]), Median(times[2]), Median(toFloor),
                      Median(toStraightforward));
    }
    return 0;
}
