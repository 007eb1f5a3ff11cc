// HostApp.exe, the reference host: plays a sound file, or the built-in
// signal, through Sonabar.dll one block at a time as a real host would,
// and shows the band levels it reports on the terminal, in a picture and
// in a CSV file. This is its Win32 entry: the command line, --help and
// --version; run.h is the run.
#include "reference_host/host_app/plugin/debug_output.h"
#include "reference_host/host_app/plugin/spectrum_modules.h"
#include "reference_host/host_app/program/catch_faults.h"
#include "reference_host/host_app/program/complaint.h"
#include "reference_host/host_app/program/exit_status.h"
#include "reference_host/host_app/program/options.h"
#include "reference_host/host_app/program/program_name.h"
#include "reference_host/host_app/program/release_sonabar.h"
#include "reference_host/host_app/program/run.h"
#include "reference_host/host_app/program/run_messages.h"
#include "reference_host/host_app/terminal/console.h"
#include "reference_host/host_app/terminal/win32_console_calls.h"
#include "reference_host/host_app/text/text_encoding.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

std::string CurrentDirectory()
{
    std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
    directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), &directory[0]));
    return Utf8(directory);
}

// What the options ask for: --help, --version or a run; its exit status.
int Command(const Options& options, const std::string& program, const Console& console)
{
    if (options.bHelp) {
        console.Out(UsageText(program));
        return kPlayed;
    }
    if (options.bVersion) {
        console.Out(std::string("HostApp ") + kReleaseSonabarVersion + "\n" +
                    PluginSummary(ExamineLibrary(LibraryPath(options.dllFile)), ThisReleaseSonabar()));
        return kPlayed;
    }
    return Run(options, program, console);
}

}

int wmain(int argc, wchar_t** argv)
{
    Win32ConsoleCalls calls;
    const Console console(calls);
    CatchFaults(console);
    ShowDebugOutput(console);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Utf8(argv[i]));
    const std::string program = ProgramNameAsTyped(argc > 0 ? Utf8(argv[0]) : "", CurrentDirectory());
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        Complain(console, error);
        return kBadCommandLine;
    }
    const int nStatus = Command(options, program, console);
    // Lost output comes first, as in a run.
    if (console.OutputError().empty())
        return nStatus;
    Complain(console, CannotWriteText("standard output", console.OutputError()));
    return kHostFailure;
}
