/*
 * Runs the registered cases one after another and turns their failures into the exit status. Case
 * constructors fill the list before main starts; main then calls each entry and compares the
 * failure count around it, which Report raises.
 */
#include "check.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

namespace {

struct NamedCase {
    const char* pszName;
    void (*pfnRun)();
};

std::vector<NamedCase>& Cases()
{
    // Built on first use, because Case constructors in other source files may run before this
    // file's own globals are initialised.
    static std::vector<NamedCase> cases;
    return cases;
}

std::vector<std::string> g_arguments;
int g_nFailures = 0;

}

namespace check {

Case::Case(const char* pszName, void (*pfnRun)()) { Cases().push_back(NamedCase{pszName, pfnRun}); }

const std::string& Argument(size_t nIndex)
{
    if (nIndex >= g_arguments.size()) {
        fprintf(stderr, "this test program needs argument %u, a path CMake passes\n",
                static_cast<unsigned>(nIndex + 1));
        exit(2);
    }
    return g_arguments[nIndex];
}

bool Report(bool bPassed, const char* pszText, const std::string& detail, const char* pszFile, int nLine)
{
    if (!bPassed) {
        ++g_nFailures;
        printf("%s:%d: check failed: %s%s\n", pszFile, nLine, pszText, detail.c_str());
    }
    return bPassed;
}

}

int main(int argc, char** argv)
{
    // Under Wine unattended: a failed load or a fault must end the run, not
    // wait on a dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    // Skips the program name, so Argument(0) is argv[1].
    g_arguments.assign(argv + 1, argv + argc);
    int nPassed = 0;
    int nFailed = 0;
    for (const NamedCase& testCase : Cases()) {
        // Two failed checks in one case take the count from, say, 3 to 5, yet nFailed grows by
        // one.
        const int nFailuresBefore = g_nFailures;
        testCase.pfnRun();
        const bool bPassed = g_nFailures == nFailuresBefore;
        printf("%s %s\n", bPassed ? "ok    " : "FAILED", testCase.pszName);
        fflush(stdout);
        (bPassed ? nPassed : nFailed) += 1;
    }
    printf("%d passed, %d failed\n", nPassed, nFailed);
    return nFailed ? 1 : 0;
}
