#include "reference_host/host_app/program/tests/host_run.h"

#include "reference_host/host_app/program/complaint.h"
#include "reference_host/host_app/text/line_ends.h"
#include "reference_host/host_app/text/text_encoding.h"
#include "reference_host/module_loading/module_loading.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

const DWORD kHangMilliseconds = 30000;

// The directory of this test program's own, which holds one for each test.
std::string ProgramWorkDirectory()
{
    char temp[MAX_PATH];
    // The path Windows gives ends in a backslash, so the name is appended without one.
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + "host_app_e2e";
}

// The running test's directory, named for it.
std::string WorkDirectory()
{
    // There is a current test only while gtest runs one, its SetUp and TearDown included; outside
    // that the pointer is null, so nothing that needs this directory may be called from static
    // initialisation.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    return ProgramWorkDirectory() + "\\" + test.test_suite_name() + "." + test.name();
}

// Removes path and all it holds, read-only files too.
void RemoveTree(const std::wstring& path)
{
    WIN32_FIND_DATAW found;
    const HANDLE hFind = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            const std::wstring inner = path + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                // Every listing holds these two: following "." would recurse without end, and
                // following ".." would climb out and delete the parent's contents.
                if (name != L"." && name != L"..")
                    RemoveTree(inner);
            } else {
                // DeleteFileW refuses a file with the read-only attribute, so that is cleared
                // first.
                SetFileAttributesW(inner.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(inner.c_str());
            }
        } while (FindNextFileW(hFind, &found));
        // The search keeps the directory open, so it has to end before the directory can be
        // removed.
        FindClose(hFind);
    }
    // Windows removes only an empty directory, hence the children first. When path does not exist,
    // the search finds nothing and this call fails without effect.
    RemoveDirectoryW(path.c_str());
}

// What the feeding thread needs. The bytes are borrowed and must outlive the thread, while the
// write end of the pipe is the thread's to close.
struct Feed {
    HANDLE hWrite;
    const Bytes* pBytes;
};

// Writes the bytes into the pipe, then closes it: the end of the input.
DWORD WINAPI WriteFeed(void* pParameter)
{
    const Feed& feed = *static_cast<const Feed*>(pParameter);
    size_t nDone = 0;
    DWORD cbWritten = 0;
    // A write may take fewer bytes than asked, so the loop goes on from nDone. It also stops when
    // a write fails, as it does once the host has exited or closed its input without reading
    // everything; that is no test failure.
    while (nDone < feed.pBytes->size() &&
           WriteFile(feed.hWrite, feed.pBytes->data() + nDone, static_cast<DWORD>(feed.pBytes->size() - nDone),
                     &cbWritten, nullptr))
        nDone += cbWritten;
    CloseHandle(feed.hWrite);
    return 0;
}

}

void HostRunTest::SetUp()
{
    const std::string directory = WorkDirectory();
    CreateDirectoryA(ProgramWorkDirectory().c_str(), nullptr);
    RemoveTree(Utf16(directory));
    // Creating a directory that exists is an error, so success here also proves that RemoveTree
    // left nothing behind.
    ASSERT_TRUE(CreateDirectoryA(directory.c_str(), nullptr))
        << "cannot make an empty " << directory << ": error " << GetLastError();
}

void HostRunTest::TearDown()
{
    RemoveTree(Utf16(WorkDirectory()));
}

std::string HostProgram()
{
    const std::string path = Utf8(ProgramDirectory()) + "HostApp.exe";
    return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
}

std::string WorkPath(const std::string& name)
{
    return WorkDirectory() + "\\" + name;
}

std::vector<std::string> FilesMatching(const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE hFind = FindFirstFileA(pattern.c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (FindNextFileA(hFind, &found));
    FindClose(hFind);
    return names;
}

void WriteFileBytes(const std::string& path, const Bytes& bytes)
{
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // host can open it. Binary mode keeps a 0x0A byte from growing into two.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string ReadFileText(const std::string& path)
{
    // Binary mode keeps the line ends as the host wrote them. A file that cannot be opened reads
    // as empty text.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFileText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

bool FileExists(const std::string& path)
{
    // True for a directory as well as for a file.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

HostRun RunHost(const std::vector<std::string>& args, Output output)
{
    return RunHostIn(ProgramDirectory(), args, output);
}

namespace {

// Runs the host with hIn as its standard input, which it closes, while a
// thread writes pFeed's bytes, if any, into their pipe; typed, if given,
// is the program's name on its command line, currentDirectory, if given,
// the directory it runs in, and beforeStart, if given, is called with its
// process id before it runs.
HostRun RunWithInput(const std::wstring& directory, const std::vector<std::string>& args, Output output, HANDLE hIn,
                     const Feed* pFeed, const std::string& typed = "", const std::wstring& currentDirectory = L"",
                     const std::function<void(DWORD)>& beforeStart = nullptr)
{
    const std::wstring program = directory + L"HostApp.exe";
    std::wstring commandLine = typed.empty() ? L"\"" + program + L"\"" : Utf16(typed);
    for (const std::string& arg : args)
        commandLine += L" \"" + Utf16(arg) + L"\"";

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    const std::string outPath = WorkPath("stdout.txt");
    const std::string errPath = WorkPath("stderr.txt");
    HANDLE hOut, hOutRead = nullptr;
    if (output == Output::kPipe) {
        CreatePipe(&hOutRead, &hOut, &inherit, 0);
        SetHandleInformation(hOutRead, HANDLE_FLAG_INHERIT, 0);
    } else {
        hOut = CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    }
    HANDLE hErr = CreateFileA(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = hIn;
    startup.hStdOutput = hOut;
    startup.hStdError = hErr;
    PROCESS_INFORMATION process = {};
    HostRun run;
    const BOOL bStarted = CreateProcessW(
        program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, beforeStart ? CREATE_SUSPENDED : 0, nullptr,
        currentDirectory.empty() ? Utf16(WorkDirectory()).c_str() : currentDirectory.c_str(), &startup, &process);
    CloseHandle(hOut);
    CloseHandle(hErr);
    CloseHandle(hIn);
    if (!bStarted) {
        ADD_FAILURE() << "cannot start " << commandLine << ": error " << GetLastError();
        if (pFeed)
            CloseHandle(pFeed->hWrite);
        return run;
    }
    if (beforeStart) {
        beforeStart(process.dwProcessId);
        ResumeThread(process.hThread);
    }
    const HANDLE hFeeder = pFeed ? CreateThread(nullptr, 0, WriteFeed, const_cast<Feed*>(pFeed), 0, nullptr) : nullptr;
    if (output == Output::kPipe) {
        char buffer[4096];
        DWORD cbRead;
        while (ReadFile(hOutRead, buffer, sizeof buffer, &cbRead, nullptr) && cbRead > 0)
            run.out.append(buffer, cbRead);
        CloseHandle(hOutRead);
    }
    if (WaitForSingleObject(process.hProcess, kHangMilliseconds) == WAIT_TIMEOUT) {
        TerminateProcess(process.hProcess, 99);
        ADD_FAILURE() << commandLine << " hung";
    }
    GetExitCodeProcess(process.hProcess, &run.nExit);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (hFeeder) {
        WaitForSingleObject(hFeeder, INFINITE);
        CloseHandle(hFeeder);
    }
    if (output == Output::kFile)
        run.out = ReadFileText(outPath);
    run.err = ReadFileText(errPath);
    return run;
}

}

HostRun RunHostIn(const std::wstring& directory, const std::vector<std::string>& args, Output output)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    // NUL as standard input is at its end at once, so a host that reads it gets no bytes.
    return RunWithInput(directory, args, output,
                        CreateFileA("NUL", GENERIC_READ, 0, &inherit, OPEN_EXISTING, 0, nullptr), nullptr);
}

HostRun RunHostTyped(const std::wstring& directory, const std::string& typed, const std::wstring& currentDirectory,
                     const std::vector<std::string>& args)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return RunWithInput(directory, args, Output::kFile,
                        CreateFileA("NUL", GENERIC_READ, 0, &inherit, OPEN_EXISTING, 0, nullptr), nullptr, typed,
                        currentDirectory);
}

HostRun RunHostPiped(const Bytes& input, const std::vector<std::string>& args, Output output)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE hRead, hWrite;
    CreatePipe(&hRead, &hWrite, &inherit, 0);
    // If the child inherited the write end too, its own copy would keep the pipe open and it would
    // never see the end of its input.
    SetHandleInformation(hWrite, HANDLE_FLAG_INHERIT, 0);
    const Feed feed = {hWrite, &input};
    return RunWithInput(ProgramDirectory(), args, output, hRead, &feed);
}

HostRun RunHostReading(const std::string& inputPath, const std::vector<std::string>& args)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return RunWithInput(ProgramDirectory(), args, Output::kFile,
                        CreateFileA(inputPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                    OPEN_EXISTING, 0, nullptr),
                        nullptr);
}

HostRun RunHostStarting(const std::vector<std::string>& args, const std::function<void(DWORD nProcessId)>& beforeStart)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return RunWithInput(ProgramDirectory(), args, Output::kFile,
                        CreateFileA("NUL", GENERIC_READ, 0, &inherit, OPEN_EXISTING, 0, nullptr), nullptr, "", L"",
                        beforeStart);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t nStart = 0, nEnd; nStart < text.size(); nStart = nEnd + 2) {
        nEnd = text.find("\r\n", nStart);
        if (nEnd == std::string::npos)
            nEnd = text.size();
        lines.push_back(text.substr(nStart, nEnd - nStart));
        EXPECT_EQ(lines.back().find('\n'), std::string::npos) << "a line ends in LF alone: " << lines.back();
    }
    return lines;
}

std::string Complaint(const std::string& what)
{
    return WindowsLineEnds(ComplaintText(what));
}

std::vector<std::string> Complaints(const std::string& err)
{
    std::vector<std::string> complaints;
    for (const std::string& line : Lines(err)) {
        if (line.rfind("  ", 0) == 0 && !complaints.empty())
            complaints.back() += " " + line.substr(2);
        else
            complaints.push_back(line);
    }
    return complaints;
}

std::vector<std::vector<double>> CsvRows(const std::string& path)
{
    std::vector<std::vector<double>> rows;
    const std::vector<std::string> lines = Lines(ReadFileText(path));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("#", 0) == 0 || lines[i].rfind("block,", 0) == 0)
            continue;
        std::vector<double> row;
        std::istringstream fields(lines[i]);
        // A field that is no number counts as 0, and an empty line gives an empty row.
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(atof(field.c_str()));
        rows.push_back(row);
    }
    return rows;
}

Rgb Png::At(int x, int y) const
{
    // Three bytes a pixel, row after row from the top: at width 10, pixel (2, 1) starts at (1 * 10
    // + 2) * 3 = 36. Nothing checks the range, so x and y must lie inside the picture.
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * nWidth + x) * 3];
    return {p[0], p[1], p[2]};
}

int Png::Luma(int x, int y) const
{
    const Rgb c = At(x, y);
    // The weights add up to 1000, so white stays 255; the division rounds down, so pure green
    // gives 149685 / 1000 = 149.
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

Png DecodePng(const std::string& path)
{
    const std::string bytes = ReadFileText(path);
    Png png;
    int nChannels = 0;
    // The last argument asks for three channels whatever the file holds, which At relies on. On
    // failure the result is null and rgb stays empty.
    uint8_t* pPixels = stbi_load_from_memory(reinterpret_cast<const uint8_t*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &png.nWidth, &png.nHeight, &nChannels, 3);
    if (pPixels) {
        png.rgb.assign(pPixels, pPixels + static_cast<size_t>(png.nWidth) * png.nHeight * 3);
        stbi_image_free(pPixels);
    }
    return png;
}

bool operator==(Rgb a, Rgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
