// The paths CMake passes to a Win32 test program after GoogleTest's flags.
#ifndef TESTING_WIN32_TEST_MAIN_TEST_ARGUMENTS_H
#define TESTING_WIN32_TEST_MAIN_TEST_ARGUMENTS_H

#include <stddef.h>
#include <string>

// The nIndex-th of them; the run stops with a message when it is missing.
const std::string& TestArgument(size_t nIndex);

#endif
