#include "reference_host/host_app/program/catch_faults.h"

#include "reference_host/host_app/faults/fault_text.h"
#include "reference_host/host_app/faults/fault_undo.h"
#include "reference_host/host_app/program/complaint.h"
#include "reference_host/host_app/program/exit_status.h"
#include "reference_host/host_app/text/text_encoding.h"

#include <windows.h>

namespace {

// How long the report of a stack overflow may take on a thread of its own.
const DWORD kReportMilliseconds = 10000;

const Console* g_pConsole = nullptr;
volatile LONG g_bFaulted = FALSE;

std::string FileName(const std::wstring& path)
{
    return Utf8(path.substr(path.find_last_of(L"\\/") + 1));
}

// Puts the console and the outputs right, then says what happened.
void Report(const EXCEPTION_RECORD& record)
{
    UndoAtFault();
    const uintptr_t nAddress = reinterpret_cast<uintptr_t>(record.ExceptionAddress);
    HMODULE hModule = nullptr;
    wchar_t path[MAX_PATH];
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<const wchar_t*>(record.ExceptionAddress), &hModule) &&
        GetModuleFileNameW(hModule, path, MAX_PATH) > 0)
        Complain(*g_pConsole, FaultText(record.ExceptionCode, FileName(path),
                                        static_cast<uint32_t>(nAddress - reinterpret_cast<uintptr_t>(hModule))));
    else
        Complain(*g_pConsole, FaultText(record.ExceptionCode, "", static_cast<uint32_t>(nAddress)));
}

DWORD WINAPI ReportOnThread(void* pRecord)
{
    Report(*static_cast<const EXCEPTION_RECORD*>(pRecord));
    return 0;
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* pException)
{
    // A fault while one is reported ends the process at once.
    if (InterlockedExchange(&g_bFaulted, TRUE) == FALSE) {
        const EXCEPTION_RECORD& record = *pException->ExceptionRecord;
        // What is left of an overflowed stack may not hold the report.
        const HANDLE hThread =
            record.ExceptionCode == EXCEPTION_STACK_OVERFLOW
                ? CreateThread(nullptr, 0, ReportOnThread, const_cast<EXCEPTION_RECORD*>(&record), 0, nullptr)
                : nullptr;
        if (hThread)
            WaitForSingleObject(hThread, kReportMilliseconds);
        else
            Report(record);
    }
    // At once: neither the faulty module's detach code nor the runtime's
    // exit runs in a process in an unknown state.
    TerminateProcess(GetCurrentProcess(), kFault);
    return EXCEPTION_EXECUTE_HANDLER;
}

}

void CatchFaults(const Console& console)
{
    g_pConsole = &console;
    SetUnhandledExceptionFilter(OnUnhandledException);
}
