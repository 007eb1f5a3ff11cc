// An IHostIntArray over a vector, the one double of the host's array in
// C++: every call goes into an event log, when the test gives one, and
// runs what the test hands it for that call.
#ifndef TESTING_HOST_DOUBLES_RECORDING_INT_ARRAY_H
#define TESTING_HOST_DOUBLES_RECORDING_INT_ARRAY_H

#include "sonabar/include/host_interfaces.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class RecordingIntArray : public IHostIntArray {
public:
    explicit RecordingIntArray(std::vector<int32_t> values) : m_values(std::move(values)) {}
    RecordingIntArray(std::vector<int32_t> values, std::vector<std::string>& log)
        : m_values(std::move(values)), m_pLog(&log)
    {
    }

    // GetElementPtr answers null for these indices.
    std::set<int32_t> nullIndices;

    // Run first by GetElementPtr and SetElement, in the state the call came
    // in, with the index asked for: a test notes that state here, or
    // changes it as a host's own code would.
    std::function<void(int32_t nIndex)> onGetElementPtr;
    std::function<void(int32_t nIndex)> onSetElement;

    const std::vector<int32_t>& Values() const { return m_values; }

    void Unused1() override { Note("IHostIntArray::Unused1"); }
    void Unused2() override { Note("IHostIntArray::Unused2"); }
    void Unused3() override { Note("IHostIntArray::Unused3"); }
    void Unused4() override { Note("IHostIntArray::Unused4"); }

    // "GetElementPtr 5"; an index outside the array is logged as such and
    // answered with a scratch value, so the fault shows in the log.
    int32_t* GetElementPtr(int32_t nIndex) override
    {
        if (onGetElementPtr)
            onGetElementPtr(nIndex);
        if (!InRange(nIndex)) {
            Note("GetElementPtr " + std::to_string(nIndex) + " out of range");
            m_scratch = 0;
            return &m_scratch;
        }
        Note("GetElementPtr " + std::to_string(nIndex));
        return nullIndices.count(nIndex) ? nullptr : &m_values[nIndex];
    }

    // "SetElement 3 = -444"
    void SetElement(int32_t nIndex, const int32_t* pValue) override
    {
        if (onSetElement)
            onSetElement(nIndex);
        Note("SetElement " + std::to_string(nIndex) + " = " + std::to_string(*pValue));
        if (InRange(nIndex))
            m_values[nIndex] = *pValue;
    }

private:
    bool InRange(int32_t nIndex) const { return nIndex >= 0 && static_cast<size_t>(nIndex) < m_values.size(); }
    void Note(const std::string& entry)
    {
        if (m_pLog)
            m_pLog->push_back(entry);
    }

    std::vector<int32_t> m_values;
    std::vector<std::string>* m_pLog = nullptr;
    int32_t m_scratch = 0;
};

#endif
