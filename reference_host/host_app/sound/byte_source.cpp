#include "reference_host/host_app/sound/byte_source.h"

#include <string.h>

size_t MemorySource::Read(void* pBuffer, size_t cbWanted)
{
    const size_t cbRead = cbWanted < m_cbLeft ? cbWanted : m_cbLeft;
    if (cbRead == 0)
        return 0; // either pointer may be null then, which memcpy does not allow
    memcpy(pBuffer, m_pData, cbRead);
    m_pData += cbRead;
    m_cbLeft -= cbRead;
    return cbRead;
}

size_t FileSource::Read(void* pBuffer, size_t cbWanted)
{
    return fread(pBuffer, 1, cbWanted, m_pFile);
}
