// GetFFTSp in the built Sonabar.dll against the host-call floor and the
// straightforward computation, under Wine. Each round times a short batch
// of calls of every routine, in an order that rotates, so that the routines
// of one round meet the same state of the machine; the ratios are the
// medians of each round's own. Other builds of Sonabar.dll named on the
// command line are timed in the same rounds, beside the built one.
//
//   spectrum_bench.exe [OTHER_SONABAR.dll...]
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

// About a second per block: rounds of a tenth of a millisecond per routine.
const int kRounds = 1001;
const double kBatchSeconds = 0.0001;

IHostFFT* g_pTransform;

// A routine of the rounds: one of the exports, the floor or the
// straightforward implementation.
struct Routine {
    PFN_GetFFTSp pfnGetFFTSp; // null for the two of the benchmark's own
    BlockRoutine pfnOwn;
};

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
double TimeBatch(const Routine& routine, BlockArray& array, const BenchBlock& block, int nCalls)
{
    const double dStart = Seconds();
    if (routine.pfnGetFFTSp) {
        for (int i = 0; i < nCalls; ++i)
            routine.pfnGetFFTSp(nullptr, &array, block.nSamples, block.nBands);
    } else {
        for (int i = 0; i < nCalls; ++i)
            routine.pfnOwn(&array, block.nSamples, block.nBands);
    }
    return (Seconds() - dStart) * 1e9 / nCalls;
}

// The value below which the fraction dShare of the values lies.
double Quantile(std::vector<double> values, double dShare)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(dShare * (values.size() - 1) + 0.5)];
}

// Nanoseconds per call of each routine in each round.
typedef std::vector<std::vector<double>> RoundTimes;

// times[i][r] / times[j][r] for every round r.
std::vector<double> Ratios(const RoundTimes& times, size_t i, size_t j)
{
    std::vector<double> ratios;
    for (size_t r = 0; r < times[i].size(); ++r)
        ratios.push_back(times[i][r] / times[j][r]);
    return ratios;
}

// The export of the Sonabar.dll at path, null with a message when there is
// none. Each copy acquires the transform on its own first call.
PFN_GetFFTSp LoadExport(const std::wstring& path)
{
    HMODULE hSonabar = LoadLibraryW(path.c_str());
    PFN_GetFFTSp pfnGetFFTSp = hSonabar ? FindGetFFTSp(hSonabar) : nullptr;
    if (!pfnGetFFTSp)
        fprintf(stderr, "no GetFFTSp in %ls\n", path.c_str());
    return pfnGetFFTSp;
}

// Loads the no-op Tonewerk.dll, then the built Sonabar.dll and the others
// named, which will find it by name on their first calls; false with a
// message when any is missing.
bool LoadModules(int argc, char** argv, std::vector<PFN_GetFFTSp>& exports)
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
    exports.push_back(LoadExport(directory + L"Sonabar.dll"));
    for (int i = 1; i < argc; ++i) {
        // The arguments come in the ANSI code page.
        std::wstring path(MultiByteToWideChar(CP_ACP, 0, argv[i], -1, nullptr, 0), L'\0');
        MultiByteToWideChar(CP_ACP, 0, argv[i], -1, &path[0], static_cast<int>(path.size()));
        path.pop_back();
        exports.push_back(LoadExport(path));
    }
    return std::find(exports.begin(), exports.end(), nullptr) == exports.end();
}

// Each routine's times in every round: as many calls per batch as the
// routine makes in kBatchSeconds.
RoundTimes TimeRounds(const std::vector<Routine>& routines, const BenchBlock& block)
{
    BlockArray array(block.nSamples, block.nBands);
    std::vector<int> calls;
    for (const Routine& routine : routines)
        calls.push_back(std::max(1, static_cast<int>(kBatchSeconds * 1e9 / TimeBatch(routine, array, block, 20))));
    RoundTimes times(routines.size());
    for (int r = 0; r < kRounds; ++r)
        for (size_t i = 0; i < routines.size(); ++i) {
            const size_t nRoutine = (r + i) % routines.size();
            times[nRoutine].push_back(TimeBatch(routines[nRoutine], array, block, calls[nRoutine]));
        }
    return times;
}

}

int main(int argc, char** argv)
{
    std::vector<PFN_GetFFTSp> exports;
    if (!LoadModules(argc, argv, exports))
        return 1;
    for (const BenchBlock& block : kBenchBlocks)
        for (PFN_GetFFTSp pfnGetFFTSp : exports)
            if (!SameLevels(pfnGetFFTSp, Straightforward, block))
                return 1;
    if (!SweepLevels())
        return 1;

    // The floor, the straightforward one, the built export, the others.
    std::vector<Routine> routines = {{nullptr, Floor}, {nullptr, Straightforward}};
    for (PFN_GetFFTSp pfnGetFFTSp : exports)
        routines.push_back({pfnGetFFTSp, nullptr});
    std::vector<RoundTimes> blockTimes;
    printf("\nWin32 under Wine, medians of %d rounds:\n", kRounds);
    PrintTableHeading();
    for (const BenchBlock& block : kBenchBlocks) {
        blockTimes.push_back(TimeRounds(routines, block));
        const RoundTimes& times = blockTimes.back();
        PrintTableRow(block, Quantile(times[2], 0.5), Quantile(times[0], 0.5), Quantile(times[1], 0.5),
                      Quantile(Ratios(times, 2, 0), 0.5), Quantile(Ratios(times, 2, 1), 0.5));
    }
    printf("\nexport/floor over the rounds: the tenth, the half and nine tenths below each figure\n");
    for (size_t b = 0; b < blockTimes.size(); ++b) {
        const std::vector<double> ratios = Ratios(blockTimes[b], 2, 0);
        printf("%7d %6d %9.3f %9.3f %9.3f\n", kBenchBlocks[b].nSamples, kBenchBlocks[b].nBands, Quantile(ratios, 0.1),
               Quantile(ratios, 0.5), Quantile(ratios, 0.9));
    }
    for (int i = 1; i < argc; ++i) {
        printf("\n%s against the built one: ns per call, and the median of the rounds' ratios\n", argv[i]);
        for (size_t b = 0; b < blockTimes.size(); ++b)
            printf("%7d %6d %9.0f %9.3f\n", kBenchBlocks[b].nSamples, kBenchBlocks[b].nBands,
                   Quantile(blockTimes[b][2 + i], 0.5), Quantile(Ratios(blockTimes[b], 2 + i, 2), 0.5));
    }
    return 0;
}
