// The band levels of a whole run in bounded memory: once the columns are
// full, neighbouring pairs merge (keeping the louder level of each band)
// and every column then covers twice as many blocks.
#ifndef HOST_APP_SPECTROGRAM_HISTORY_H
#define HOST_APP_SPECTROGRAM_HISTORY_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

class SpectrogramHistory {
public:
    // nMaxColumns is even and at least 2.
    SpectrogramHistory(int32_t nBands, size_t nMaxColumns);

    void AddBlock(const int32_t* pLevels);

    int32_t Bands() const { return m_nBands; }
    uint64_t Blocks() const { return m_nBlocks; }
    uint64_t BlocksPerColumn() const { return m_nBlocksPerColumn; }
    size_t Columns() const { return m_levels.size() / m_nBands; }
    // The levels of column nColumn, band 0 first.
    const int32_t* Column(size_t nColumn) const { return &m_levels[nColumn * m_nBands]; }

private:
    int32_t m_nBands;
    size_t m_nMaxColumns;
    uint64_t m_nBlocks = 0;
    uint64_t m_nBlocksPerColumn = 1;
    std::vector<int32_t> m_levels;
};

#endif
