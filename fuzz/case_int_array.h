// The host's array of one case: its elements, null where the case's mask
// says, and every call of the export on it recorded in an ExportLog, in
// order with what the transform's double and the stand-in platform write to
// their shared log meanwhile. The elements are the case's own, not a copy,
// as there may be 65536: a write is recorded, not stored. Not the shared
// RecordingIntArray of testing/host_doubles, which copies the elements and
// notes its calls as strings.
#ifndef FUZZ_CASE_INT_ARRAY_H
#define FUZZ_CASE_INT_ARRAY_H

#include "fuzz/export_case.h"
#include "fuzz/export_log.h"
#include "sonabar/include/host_interfaces.h"

#include <string>
#include <vector>

class CaseIntArray : public IHostIntArray {
public:
    CaseIntArray(ExportCase& c, const std::vector<std::string>& shared, ExportLog& log)
        : m_case(c), m_shared(shared), m_log(log)
    {
    }

    // Takes into the log the shared log's entries written since the last
    // call on the array: before each call, and once after the export.
    void CatchUp()
    {
        for (; m_nShared < m_shared.size(); ++m_nShared)
            m_log.AddText(m_shared[m_nShared]);
    }

    void Unused1() override { Text("IHostIntArray::Unused1"); }
    void Unused2() override { Text("IHostIntArray::Unused2"); }
    void Unused3() override { Text("IHostIntArray::Unused3"); }
    void Unused4() override { Text("IHostIntArray::Unused4"); }

    // An index outside the array is logged as such and answered with a
    // scratch value, so the fault shows in the log. No string is made on
    // the way of a read or a write: AddressSanitizer would guard its place
    // on the stack in every call.
    int32_t* GetElementPtr(int32_t nIndex) override
    {
        CatchUp();
        if (!InRange(nIndex)) {
            m_log.AddGetElementPtrOutOfRange(nIndex);
            m_scratch = 0;
            return &m_scratch;
        }
        m_log.AddGetElementPtr(nIndex);
        return m_case.IsNull(nIndex) ? nullptr : &m_case.elements[nIndex];
    }

    void SetElement(int32_t nIndex, const int32_t* pValue) override
    {
        CatchUp();
        m_log.AddSetElement(nIndex, *pValue);
    }

private:
    void Text(const char* pszText)
    {
        CatchUp();
        m_log.AddText(pszText);
    }

    bool InRange(int32_t nIndex) const { return nIndex >= 0 && static_cast<size_t>(nIndex) < m_case.elements.size(); }

    ExportCase& m_case;
    const std::vector<std::string>& m_shared;
    ExportLog& m_log;
    size_t m_nShared = 0;
    int32_t m_scratch = 0;
};

#endif
