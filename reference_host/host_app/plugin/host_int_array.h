// The host's side of IHostIntArray: a plain vector of samples that the
// library reads and overwrites with band levels.
#ifndef REFERENCE_HOST_HOST_APP_PLUGIN_HOST_INT_ARRAY_H
#define REFERENCE_HOST_HOST_APP_PLUGIN_HOST_INT_ARRAY_H

#include "sonabar/include/host_interfaces.h"

#include <stddef.h>
#include <vector>

class HostIntArray : public IHostIntArray {
public:
    explicit HostIntArray(size_t nElements) : m_values(nElements) {}

    std::vector<int32_t>& Values() { return m_values; }

    void Unused1() override {}
    void Unused2() override {}
    void Unused3() override {}
    void Unused4() override {}

    // Outside the array there is no element: null, and writes are dropped.
    int32_t* GetElementPtr(int32_t nIndex) override { return InRange(nIndex) ? &m_values[nIndex] : nullptr; }
    void SetElement(int32_t nIndex, const int32_t* pValue) override
    {
        if (InRange(nIndex))
            m_values[nIndex] = *pValue;
    }

private:
    bool InRange(int32_t nIndex) const { return nIndex >= 0 && static_cast<size_t>(nIndex) < m_values.size(); }

    std::vector<int32_t> m_values;
};

#endif
