// The band levels of a whole run in bounded memory, as the cells of the
// spectrogram: bands merge into at most nMaxCells cells (keeping the
// loudest), and once the columns are full, neighbouring pairs merge the
// same way and every column then covers twice as many blocks.
#ifndef REFERENCE_HOST_HOST_APP_PICTURE_SPECTROGRAM_HISTORY_H
#define REFERENCE_HOST_HOST_APP_PICTURE_SPECTROGRAM_HISTORY_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

class SpectrogramHistory {
public:
    // nMaxColumns is even and at least 2.
    SpectrogramHistory(int32_t nBands, int32_t nMaxCells, size_t nMaxColumns);

    // pLevels holds a level for each band.
    void AddBlock(const int32_t* pLevels);

    int32_t Bands() const { return m_nBands; }
    int32_t Cells() const { return m_nCells; }
    uint64_t Blocks() const { return m_nBlocks; }
    uint64_t BlocksPerColumn() const { return m_nBlocksPerColumn; }
    size_t Columns() const { return m_levels.size() / m_nCells; }
    // The levels of column nColumn, cell 0 (the lowest bands) first.
    const int32_t* Column(size_t nColumn) const { return &m_levels[nColumn * m_nCells]; }

private:
    int32_t m_nBands;
    int32_t m_nCells;
    size_t m_nMaxColumns;
    uint64_t m_nBlocks = 0;
    uint64_t m_nBlocksPerColumn = 1;
    std::vector<int32_t> m_levels;
    std::vector<int32_t> m_cells;
};

#endif
