// The host's outputs, which appear only when complete.
#ifndef REFERENCE_HOST_HOST_APP_OUTPUTS_OUTPUT_FILE_H
#define REFERENCE_HOST_HOST_APP_OUTPUTS_OUTPUT_FILE_H

#include "reference_host/host_app/faults/fault_undo.h"

#include <windows.h>

#include <memory>
#include <string>

// An output written to a new temporary file beside its target and put in
// its place once complete, so that a failed or interrupted run leaves the
// previous file as it was; the target is the file a link leads to. Standard
// output and a device or pipe (NUL, say) are written as the bytes come.
// A fault that ends the process removes the temporary file too.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // An uncommitted temporary file is removed.
    ~OutputFile();

    // "-" is standard output.
    bool Open(const std::string& target);
    // False once a write has failed.
    bool Write(const std::string& bytes);
    // Puts the complete file in place of the target.
    bool Commit();
    // Why the last call failed, in Windows' words.
    const std::string& Error() const { return m_error; }

private:
    bool Flush();
    bool Fail(const std::string& what);
    void Discard();

    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    bool m_bStandardOutput = false;
    bool m_bDevice = false;
    bool m_bFailed = false;
    std::wstring m_target;
    std::wstring m_temporary;
    std::string m_pending;
    std::string m_error;
    std::unique_ptr<FaultUndo> m_atFault;
};

#endif
