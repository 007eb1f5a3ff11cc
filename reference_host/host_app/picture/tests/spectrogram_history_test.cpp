#include "reference_host/host_app/picture/spectrogram_history.h"

#include <gtest/gtest.h>

namespace {

// Block b has levels {b, -b}: merged columns must hold the loudest of each band.
std::vector<std::vector<int32_t>> ColumnsAfter(int nBlocks, size_t nMaxColumns, uint64_t& nBlocksPerColumn)
{
    SpectrogramHistory history(2, 2, nMaxColumns);
    for (int32_t b = 0; b < nBlocks; ++b) {
        const int32_t levels[2] = {b, -b};
        history.AddBlock(levels);
    }
    EXPECT_EQ(history.Blocks(), static_cast<uint64_t>(nBlocks));
    nBlocksPerColumn = history.BlocksPerColumn();
    std::vector<std::vector<int32_t>> columns;
    for (size_t c = 0; c < history.Columns(); ++c)
        columns.push_back({history.Column(c)[0], history.Column(c)[1]});
    return columns;
}

TEST(SpectrogramHistoryTest, KeepsABlockPerColumnUntilFull)
{
    uint64_t nPerColumn = 0;
    EXPECT_EQ(ColumnsAfter(4, 4, nPerColumn), (std::vector<std::vector<int32_t>>{{0, 0}, {1, -1}, {2, -2}, {3, -3}}));
    EXPECT_EQ(nPerColumn, 1u);
}

TEST(SpectrogramHistoryTest, MergesPairsKeepingTheLouderLevel)
{
    uint64_t nPerColumn = 0;
    // Full at 4, merged to 2 columns of 2 blocks, then block 4 opens a third.
    EXPECT_EQ(ColumnsAfter(5, 4, nPerColumn), (std::vector<std::vector<int32_t>>{{1, 0}, {3, -2}, {4, -4}}));
    EXPECT_EQ(nPerColumn, 2u);
    // Blocks 0..8 in columns of 4 after two merges; the last column partial.
    EXPECT_EQ(ColumnsAfter(9, 4, nPerColumn), (std::vector<std::vector<int32_t>>{{3, 0}, {7, -4}, {8, -8}}));
    EXPECT_EQ(nPerColumn, 4u);
}

TEST(SpectrogramHistoryTest, MergesBandsIntoItsCellsKeepingTheLoudest)
{
    // Seven bands into three cells: bands 0-2, 3-4 and 5-6.
    SpectrogramHistory history(7, 3, 4);
    const int32_t first[7] = {1, 9, 2, 5, 4, -1, -2};
    const int32_t second[7] = {0, 0, 0, 0, 8, 0, 0};
    history.AddBlock(first);
    history.AddBlock(second);
    ASSERT_EQ(history.Cells(), 3);
    ASSERT_EQ(history.Columns(), 2u);
    EXPECT_EQ(std::vector<int32_t>(history.Column(0), history.Column(0) + 3), (std::vector<int32_t>{9, 5, -1}));
    EXPECT_EQ(std::vector<int32_t>(history.Column(1), history.Column(1) + 3), (std::vector<int32_t>{0, 8, 0}));
    // Fewer bands than cells: a cell each.
    EXPECT_EQ(SpectrogramHistory(7, 300, 4).Cells(), 7);
}

TEST(SpectrogramHistoryTest, StaysWithinItsColumnsForALongRun)
{
    uint64_t nPerColumn = 0;
    const auto columns = ColumnsAfter(100000, 760, nPerColumn);
    EXPECT_LE(columns.size(), 760u);
    EXPECT_GE(columns.size(), 380u);
    EXPECT_EQ((columns.size() - 1) * nPerColumn < 100000u && 100000u <= columns.size() * nPerColumn, true);
    EXPECT_EQ(columns.back()[0], 99999);
    EXPECT_EQ(columns.front()[1], 0);
}

}
