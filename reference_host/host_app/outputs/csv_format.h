// The lines of the --csv file, with Windows line ends, which a spreadsheet
// and Notepad read wherever the file goes.
#ifndef REFERENCE_HOST_HOST_APP_OUTPUTS_CSV_FORMAT_H
#define REFERENCE_HOST_HOST_APP_OUTPUTS_CSV_FORMAT_H

#include <stdint.h>
#include <string>

// How the file's first line begins, so the host knows a file it wrote.
const char kCsvFirstLineStart[] = "# HostApp levels:";

// Two lines: "# HostApp levels: sample rate 48000 Hz, 4096 samples per
// call, 32 bands; ..." and the column names, "block,time_s," then each
// band's column named by the frequency in Hz of the bin it reports.
std::string CsvHeader(uint32_t nSampleRate, int32_t nBlock, int32_t nBands);

// "12,1.114558,-3,412,...\r\n": the block's index, the time of its first
// sample in seconds, then its levels.
std::string CsvRow(uint64_t nBlock, double dSeconds, const int32_t* pLevels, int32_t nBands);

#endif
