// Running HostApp.exe under Wine as a user runs it, for the end-to-end
// tests: its files, what it prints and its exit status.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_TESTS_HOST_RUN_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_TESTS_HOST_RUN_H

#include "reference_host/host_app/picture/image.h"
#include "reference_host/host_app/sound/tests/wav_bytes.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Each test's files in a directory of its own, emptied before the test and
// removed after it, pass or fail: neither a leftover of an earlier run nor
// another test's files can change its result.
class HostRunTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// HostApp.exe beside the test program, as the runs below name it to Windows
// and its messages name it back: quoted when the path holds a space, as it
// must be typed.
std::string HostProgram();

// A path in the running test's directory, where the host also runs.
std::string WorkPath(const std::string& name);

// The names of the files that match pattern, a path ending in a wildcard
// such as WorkPath("*.tmp"): left-over temporary files, say.
std::vector<std::string> FilesMatching(const std::string& pattern);

void WriteFileBytes(const std::string& path, const Bytes& bytes);
void WriteFileText(const std::string& path, const std::string& text);
std::string ReadFileText(const std::string& path);
bool FileExists(const std::string& path);

struct HostRun {
    DWORD nExit = 0xFFFFFFFF;
    std::string out;
    std::string err;
};

enum class Output { kFile, kPipe };

// Runs HostApp.exe from the test program's directory, or from directory,
// with args, its standard output to a file or a pipe.
HostRun RunHost(const std::vector<std::string>& args, Output output = Output::kFile);
HostRun RunHostIn(const std::wstring& directory, const std::vector<std::string>& args, Output output = Output::kFile);
// The HostApp.exe in directory as a user in currentDirectory starts it by
// typing typed, the program's name on its command line.
HostRun RunHostTyped(const std::wstring& directory, const std::string& typed, const std::wstring& currentDirectory,
                     const std::vector<std::string>& args);
// The same with input written to its standard input through a pipe, or
// with the file inputPath as its standard input.
HostRun RunHostPiped(const Bytes& input, const std::vector<std::string>& args, Output output = Output::kFile);
HostRun RunHostReading(const std::string& inputPath, const std::vector<std::string>& args);
// The same, where beforeStart is given the process id of HostApp.exe
// before it runs, to make the files a run of that process would name.
HostRun RunHostStarting(const std::vector<std::string>& args, const std::function<void(DWORD nProcessId)>& beforeStart);

// The lines of what the host wrote to a file or a pipe, each of which
// must end in CRLF.
std::vector<std::string> Lines(const std::string& text);

// What the host writes on standard error when it complains of what, laid
// out as it lays out its messages, with Windows line ends.
std::string Complaint(const std::string& what);

// The complaints in what the host wrote, each as it was made: the lines
// the host broke it into are joined again.
std::vector<std::string> Complaints(const std::string& err);

// The numbers of a CSV file's rows, without its header lines.
std::vector<std::vector<double>> CsvRows(const std::string& path);

struct Png {
    int nWidth = 0, nHeight = 0;
    std::vector<uint8_t> rgb;

    Rgb At(int x, int y) const;
    int Luma(int x, int y) const;
};

// An empty picture when the file is no PNG.
Png DecodePng(const std::string& path);

bool operator==(Rgb a, Rgb b);

#endif
