#include "reference_host/host_app/plugin/debug_output.h"

#include "reference_host/host_app/plugin/debug_text.h"
#include "reference_host/host_app/text/text_encoding.h"

#include <string.h>
#include <windows.h>

namespace {

// The plug-ins write their messages in Shift-JIS.
const unsigned kPluginCodePage = 932;

const Console* g_pConsole = nullptr;
volatile LONG g_nStringsShown = 0;

LONG CALLBACK OnException(EXCEPTION_POINTERS* pException)
{
    const EXCEPTION_RECORD& record = *pException->ExceptionRecord;
    if (record.ExceptionCode != DBG_PRINTEXCEPTION_C || record.NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    // The length counts the terminating NUL.
    const char* pszText = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
    const size_t cbText = record.ExceptionInformation[0];
    if (pszText && cbText > 0)
        g_pConsole->Err(
            DebugOutputLines(Utf8FromCodePage(std::string(pszText, strnlen(pszText, cbText - 1)), kPluginCodePage)));
    InterlockedIncrement(&g_nStringsShown);
    // OutputDebugStringA's own handler still passes it on to a debug monitor.
    return EXCEPTION_CONTINUE_SEARCH;
}

}

void ShowDebugOutput(const Console& console)
{
    g_pConsole = &console;
    AddVectoredExceptionHandler(1, OnException);
}

long DebugStringsShown()
{
    return g_nStringsShown;
}
