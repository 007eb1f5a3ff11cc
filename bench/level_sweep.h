// A longer check of the library's level than its tests make: the level of
// tens of millions of component pairs against the plain model's.
#ifndef BENCH_LEVEL_SWEEP_H
#define BENCH_LEVEL_SWEEP_H

// Whether the library's levels of runs of bins (LevelsOfBins) agree with
// PlainBinLevel everywhere swept; prints what was swept, or the first
// difference.
bool SweepLevels();

#endif
