/*
 * Folds each block's band levels into cells, then merges them into the newest column or starts
 * another, halving the columns first when they are full.
 */
#include "reference_host/host_app/picture/spectrogram_history.h"

#include "reference_host/host_app/bands/band_cells.h"

#include <algorithm>

SpectrogramHistory::SpectrogramHistory(int32_t nBands, int32_t nMaxCells, size_t nMaxColumns)
    : m_nBands(nBands), m_nCells(CellCount(nBands, nMaxCells)), m_nMaxColumns(nMaxColumns), m_cells(m_nCells)
{
    m_levels.reserve(nMaxColumns * m_nCells);
}

void SpectrogramHistory::AddBlock(const int32_t* pLevels)
{
    for (int32_t c = 0; c < m_nCells; ++c)
        m_cells[c] = LoudestOf(pLevels, BandsOfCell(c, m_nCells, m_nBands));
    if (m_nBlocks % m_nBlocksPerColumn != 0) {
        int32_t* pLast = &m_levels[m_levels.size() - m_nCells];
        for (int32_t c = 0; c < m_nCells; ++c)
            pLast[c] = std::max(pLast[c], m_cells[c]);
    } else {
        // Full means m_nMaxColumns * m_nBlocksPerColumn blocks; with an even maximum the doubled
        // width divides that too, so with 4 columns block 4 opens the third.
        if (Columns() == m_nMaxColumns) {
            // Merging in place works because column k reads only columns 2k and 2k + 1, which are
            // not yet overwritten.
            for (size_t k = 0; k < m_nMaxColumns / 2; ++k)
                for (int32_t c = 0; c < m_nCells; ++c)
                    m_levels[k * m_nCells + c] =
                        std::max(m_levels[2 * k * m_nCells + c], m_levels[(2 * k + 1) * m_nCells + c]);
            m_levels.resize(m_nMaxColumns / 2 * m_nCells);
            m_nBlocksPerColumn *= 2;
        }
        m_levels.insert(m_levels.end(), m_cells.begin(), m_cells.end());
    }
    ++m_nBlocks;
}
