// An IHostIntArray over a vector that writes every call into an event log.
#ifndef TESTING_HOST_DOUBLES_RECORDING_INT_ARRAY_H
#define TESTING_HOST_DOUBLES_RECORDING_INT_ARRAY_H

#include "sonabar/include/host_interfaces.h"

#include <set>
#include <string>
#include <vector>

class RecordingIntArray : public IHostIntArray {
public:
    RecordingIntArray(std::vector<int32_t> values, std::vector<std::string>& log)
        : m_values(std::move(values)), m_log(log)
    {
    }

    // GetElementPtr answers null for these indices.
    std::set<int32_t> nullIndices;

    const std::vector<int32_t>& Values() const { return m_values; }

    void Unused1() override { m_log.push_back("IHostIntArray::Unused1"); }
    void Unused2() override { m_log.push_back("IHostIntArray::Unused2"); }
    void Unused3() override { m_log.push_back("IHostIntArray::Unused3"); }
    void Unused4() override { m_log.push_back("IHostIntArray::Unused4"); }

    // "GetElementPtr 5"; an index outside the array is logged as such and
    // answered with a scratch value, so the fault shows in the log.
    int32_t* GetElementPtr(int32_t nIndex) override
    {
        if (!InRange(nIndex)) {
            m_log.push_back("GetElementPtr " + std::to_string(nIndex) + " out of range");
            m_scratch = 0;
            return &m_scratch;
        }
        m_log.push_back("GetElementPtr " + std::to_string(nIndex));
        return nullIndices.count(nIndex) ? nullptr : &m_values[nIndex];
    }

    // "SetElement 3 = -444"
    void SetElement(int32_t nIndex, const int32_t* pValue) override
    {
        m_log.push_back("SetElement " + std::to_string(nIndex) + " = " + std::to_string(*pValue));
        if (InRange(nIndex))
            m_values[nIndex] = *pValue;
    }

private:
    bool InRange(int32_t nIndex) const { return nIndex >= 0 && static_cast<size_t>(nIndex) < m_values.size(); }

    std::vector<int32_t> m_values;
    std::vector<std::string>& m_log;
    int32_t m_scratch = 0;
};

#endif
