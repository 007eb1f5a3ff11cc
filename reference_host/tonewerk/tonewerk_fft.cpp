/*
 * Keeps a single workspace, for the count last prepared. Both calls go through Prepare, so
 * switching between counts rebuilds the tables each time.
 */
#include "reference_host/tonewerk/tonewerk_fft.h"

#include "reference_host/tonewerk/real_fft.h"

TonewerkFFT::~TonewerkFFT()
{
    if (m_pWorkspace)
        m_pfnFree(m_pWorkspace);
}

void TonewerkFFT::Transform(int32_t nPoints, int32_t nMode, float* pData)
{
    if (nMode != kModeRealForward || !pData || !Prepare(nPoints))
        return;
    RealFFT(nPoints, m_pWorkspace, pData);
}

void TonewerkFFT::PreTransform(int32_t nPoints, float* pData)
{
    // The values are only read by Transform.
    (void)pData;
    Prepare(nPoints);
}

bool TonewerkFFT::Prepare(int32_t nPoints)
{
    if (!IsRealFFTSize(nPoints))
        return false;
    // m_nPoints starts at 0, which the check above refuses, so a match means a workspace exists.
    if (nPoints == m_nPoints)
        return true;
    double* pWorkspace = static_cast<double*>(m_pfnAlloc(RealFFTWorkspaceSize(nPoints) * sizeof(double)));
    if (!pWorkspace)
        return false;
    PrepareRealFFT(nPoints, pWorkspace);
    // Released only once its replacement is filled.
    if (m_pWorkspace)
        m_pfnFree(m_pWorkspace);
    m_pWorkspace = pWorkspace;
    m_nPoints = nPoints;
    return true;
}
