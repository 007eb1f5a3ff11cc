// Compares what one call of the export did, as the fuzzer's doubles and the
// stand-in platform saw it, with what the model says it must do.
#ifndef FUZZ_EXPORT_CHECK_H
#define FUZZ_EXPORT_CHECK_H

#include "fuzz/export_log.h"
#include "fuzz/export_model.h"
#include "testing/host_doubles/recording_fft.h"

#include <string>
#include <vector>

// One line per fault; none when the call did exactly what was expected.
// The log, frees aside, must match entry by entry: reads, transform calls,
// allocations and writes, with their indices, counts and levels.
std::vector<std::string> CheckExportCall(const ExportExpectation& expected, const ExportLog& log,
                                         const RecordingFFT& fft, int nLiveAllocations);

#endif
