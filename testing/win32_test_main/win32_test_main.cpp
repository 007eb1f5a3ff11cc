#include "testing/win32_test_main/test_arguments.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <vector>

namespace {

std::vector<std::string> g_arguments;

}

const std::string& TestArgument(size_t nIndex)
{
    if (nIndex >= g_arguments.size()) {
        fprintf(stderr, "this test program needs argument %u, a path CMake passes\n",
                static_cast<unsigned>(nIndex + 1));
        exit(2);
    }
    return g_arguments[nIndex];
}

int main(int argc, char** argv)
{
    // Under Wine unattended: a failed load or a fault must end the run, not
    // wait on a dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    ::testing::InitGoogleTest(&argc, argv);
    g_arguments.assign(argv + 1, argv + argc);
    return RUN_ALL_TESTS();
}
