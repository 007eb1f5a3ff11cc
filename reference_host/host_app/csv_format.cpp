/*
 * Builds the column names and the block rows as text ending in a newline; columns line up only if
 * both functions get the same nBands.
 */
#include "csv_format.h"

#include <stdio.h>

std::string CsvHeader(int32_t nBands)
{
    std::string header = "block,time_s";
    for (int32_t j = 0; j < nBands; ++j)
        header += ",band" + std::to_string(j);
    return header + "\n";
}

std::string CsvRow(uint64_t nBlock, double dSeconds, const int32_t* pLevels, int32_t nBands)
{
    char time[32];
    snprintf(time, sizeof time, "%.6f", dSeconds);
    std::string row = std::to_string(nBlock) + "," + time;
    for (int32_t j = 0; j < nBands; ++j)
        row += "," + std::to_string(pLevels[j]);
    return row + "\n";
}
