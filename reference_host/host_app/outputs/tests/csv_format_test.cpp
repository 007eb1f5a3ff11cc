#include "reference_host/host_app/outputs/csv_format.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvFormatTest, HeaderGivesTheSampleRateAndEveryBandsFrequency)
{
    // 32 frames at 8 kHz: bins of 250 Hz; band 0 reports bin 1.
    EXPECT_EQ(CsvHeader(8000, 64, 3),
              "# HostApp levels: sample rate 8000 Hz, 64 samples per call, 3 bands; each band's column is named by "
              "the frequency in Hz of the bin it reports\r\n"
              "block,time_s,250.000,1250.000,2500.000\r\n");
    EXPECT_EQ(CsvHeader(8000, 64, 1).rfind("# HostApp levels: sample rate 8000 Hz, 64 samples per call, 1 band; ", 0),
              0u);
}

TEST(CsvFormatTest, RowHoldsIndexTimeAndLevels)
{
    const int32_t levels[3] = {-525, 0, 4200};
    EXPECT_EQ(CsvRow(4294967296ull, 97391.0467, levels, 3), "4294967296,97391.046700,-525,0,4200\r\n");
}

}
