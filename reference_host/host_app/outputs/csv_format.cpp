#include "reference_host/host_app/outputs/csv_format.h"

#include "reference_host/host_app/text/count_text.h"
#include "sonabar/include/get_fft_sp.h"

#include <stdio.h>

std::string CsvHeader(uint32_t nSampleRate, int32_t nBlock, int32_t nBands)
{
    std::string header = std::string(kCsvFirstLineStart) + " sample rate " + std::to_string(nSampleRate) + " Hz, " +
                         std::to_string(nBlock) + " samples per call, " + CountText(nBands, "band", "bands") +
                         "; each band's column is named by the frequency in Hz of the bin it reports\r\n"
                         "block,time_s";
    for (int32_t j = 0; j < nBands; ++j) {
        char hz[32];
        snprintf(hz, sizeof hz, ",%.3f", SonabarBandHz(j, nBlock, nBands, nSampleRate));
        header += hz;
    }
    return header + "\r\n";
}

std::string CsvRow(uint64_t nBlock, double dSeconds, const int32_t* pLevels, int32_t nBands)
{
    char time[32];
    snprintf(time, sizeof time, "%.6f", dSeconds);
    std::string row = std::to_string(nBlock) + "," + time;
    for (int32_t j = 0; j < nBands; ++j)
        row += "," + std::to_string(pLevels[j]);
    return row + "\r\n";
}
