/*
 * Levels lie column after column in one vector, and its last column takes further blocks until it
 * covers m_nBlocksPerColumn of them.
 */
#include "spectrogram_history.h"

#include <algorithm>

SpectrogramHistory::SpectrogramHistory(int32_t nBands, size_t nMaxColumns)
    : m_nBands(nBands), m_nMaxColumns(nMaxColumns)
{
    m_levels.reserve(nMaxColumns * nBands);
}

void SpectrogramHistory::AddBlock(const int32_t* pLevels)
{
    if (m_nBlocks % m_nBlocksPerColumn != 0) {
        int32_t* pLast = &m_levels[m_levels.size() - m_nBands];
        for (int32_t j = 0; j < m_nBands; ++j)
            pLast[j] = std::max(pLast[j], pLevels[j]);
    } else {
        // With 4 columns full, 0 and 1 merge into 0, then 2 and 3 into 1, in place as no target
        // lies past its sources; the new block opens column 2.
        if (Columns() == m_nMaxColumns) {
            for (size_t c = 0; c < m_nMaxColumns / 2; ++c)
                for (int32_t j = 0; j < m_nBands; ++j)
                    m_levels[c * m_nBands + j] =
                        std::max(m_levels[2 * c * m_nBands + j], m_levels[(2 * c + 1) * m_nBands + j]);
            m_levels.resize(m_nMaxColumns / 2 * m_nBands);
            m_nBlocksPerColumn *= 2;
        }
        m_levels.insert(m_levels.end(), pLevels, pLevels + m_nBands);
    }
    ++m_nBlocks;
}
