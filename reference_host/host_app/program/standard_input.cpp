#include "reference_host/host_app/program/standard_input.h"

#include "reference_host/host_app/outputs/file_facts.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

FILE* BinaryStandardInput()
{
    // In text mode the C runtime would turn CR LF into LF and stop at a 0x1A byte, both of which
    // occur in samples.
    _setmode(_fileno(stdin), _O_BINARY);
    return stdin;
}

bool StandardInputIsConsole()
{
    DWORD nMode = 0;
    // GetConsoleMode fails on a file or a pipe, so its success alone is the answer; the mode
    // itself is not used.
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &nMode) != 0;
}

FileFacts StandardInputFacts()
{
    return ExamineOpenFile(GetStdHandle(STD_INPUT_HANDLE));
}
