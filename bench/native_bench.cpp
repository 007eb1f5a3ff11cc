// GetFFTSp against the host-call floor and the straightforward computation,
// natively, with Google Benchmark: repetitions interleaved at random, and
// the ratios of the medians printed at the end.
#include "bench/bench_block.h"
#include "bench/host_call_floor.h"
#include "bench/level_sweep.h"
#include "bench/noop_fft.h"
#include "bench/straightforward.h"

#include "sonabar/include/get_fft_sp.h"

#include <benchmark/benchmark.h>

#include <stdio.h>

#include <map>
#include <string>
#include <vector>

namespace {

IHostFFT* const g_pTransform = NoopCreateInterface(&IID_IHostFFT);

void Export(IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    GetFFTSp(nullptr, pArray, nSamples, nBands);
}

void Floor(IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    HostCallFloor(g_pTransform, pArray, nSamples, nBands);
}

void Straightforward(IHostIntArray* pArray, int32_t nSamples, int32_t nBands)
{
    StraightforwardSpectrum(g_pTransform, pArray, nSamples, nBands);
}

void TimeRoutine(benchmark::State& state, BlockRoutine pfnRoutine)
{
    const int32_t nSamples = static_cast<int32_t>(state.range(0));
    const int32_t nBands = static_cast<int32_t>(state.range(1));
    BlockArray array(nSamples, nBands);
    for (auto _ : state)
        pfnRoutine(&array, nSamples, nBands);
}

// Prints as the console does and keeps each benchmark's median.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> medians;
};

}

int main(int argc, char** argv)
{
    for (const BenchBlock& block : kBenchBlocks)
        if (!SameLevels(GetFFTSp, Straightforward, block))
            return 1;
    if (!SweepLevels())
        return 1;

    const struct {
        const char* pszName;
        BlockRoutine pfnRoutine;
    } routines[] = {{"export", Export}, {"floor", Floor}, {"straightforward", Straightforward}};
    for (const auto& routine : routines) {
        benchmark::internal::Benchmark* pBenchmark =
            benchmark::RegisterBenchmark(routine.pszName, TimeRoutine, routine.pfnRoutine);
        for (const BenchBlock& block : kBenchBlocks)
            pBenchmark->Args({block.nSamples, block.nBands});
        pBenchmark->Unit(benchmark::kMicrosecond);
    }

    // Defaults first, so flags given on the command line win.
    std::vector<char*> args = {argv[0]};
    char szRepetitions[] = "--benchmark_repetitions=15";
    char szInterleaving[] = "--benchmark_enable_random_interleaving=true";
    char szMinTime[] = "--benchmark_min_time=0.1";
    char szAggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {szRepetitions, szInterleaving, szMinTime, szAggregates});
    args.insert(args.end(), argv + 1, argv + argc);
    int nArgs = static_cast<int>(args.size());
    benchmark::Initialize(&nArgs, args.data());
    if (benchmark::ReportUnrecognizedArguments(nArgs, args.data()))
        return 1;

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Google Benchmark interleaves repetitions at random, so there are no
    // pairs to divide: the ratios are those of the medians.
    printf("\nnative, medians of interleaved repetitions, ratios of the medians:\n");
    PrintTableHeading();
    for (const BenchBlock& block : kBenchBlocks) {
        // The medians are in microseconds, the table in nanoseconds.
        const std::string blockArgs = "/" + std::to_string(block.nSamples) + "/" + std::to_string(block.nBands);
        const double dExport = reporter.medians["export" + blockArgs] * 1e3;
        const double dFloor = reporter.medians["floor" + blockArgs] * 1e3;
        const double dStraightforward = reporter.medians["straightforward" + blockArgs] * 1e3;
        if (dExport > 0 && dFloor > 0 && dStraightforward > 0)
            PrintTableRow(block, dExport, dFloor, dStraightforward, dExport / dFloor, dExport / dStraightforward);
    }
    return 0;
}
