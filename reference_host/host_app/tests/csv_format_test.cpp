/*
 * Pins the exact text of the CSV header and rows, including a block index beyond 32 bits.
 */
#include "csv_format.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvFormatTest, HeaderNamesEveryBand)
{
    EXPECT_EQ(CsvHeader(3), "block,time_s,band0,band1,band2\n");
}

TEST(CsvFormatTest, RowHoldsIndexTimeAndLevels)
{
    const int32_t levels[3] = {-525, 0, 4200};
    EXPECT_EQ(CsvRow(4294967296ull, 97391.0467, levels, 3), "4294967296,97391.046700,-525,0,4200\n");
}

}
