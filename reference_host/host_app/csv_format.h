// The rows of the --csv file.
#ifndef HOST_APP_CSV_FORMAT_H
#define HOST_APP_CSV_FORMAT_H

#include <stdint.h>
#include <string>

// "block,time_s,band0,band1,...\n"
std::string CsvHeader(int32_t nBands);

// "12,1.114558,-3,412,...\n": the block's index, the time of its first
// sample in seconds, then its levels.
std::string CsvRow(uint64_t nBlock, double dSeconds, const int32_t* pLevels, int32_t nBands);

#endif
