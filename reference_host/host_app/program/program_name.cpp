#include "reference_host/host_app/program/program_name.h"

#include <ctype.h>

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// C:\..., \\server\..., \...: not relative to the current directory.
bool IsFullPath(const std::string& path)
{
    return (path.size() > 2 && path[1] == ':' && IsSeparator(path[2])) || (!path.empty() && IsSeparator(path[0]));
}

// Windows' file names are the same whatever their letters' case.
bool SamePathText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const bool bSame = tolower(static_cast<unsigned char>(a[i])) == tolower(static_cast<unsigned char>(b[i])) ||
                           (IsSeparator(a[i]) && IsSeparator(b[i]));
        if (!bSame)
            return false;
    }
    return true;
}

// path below directory, relative to it; path itself when it is not below.
std::string RelativeTo(const std::string& path, std::string directory)
{
    if (!directory.empty() && !IsSeparator(directory.back()))
        directory += '\\';
    if (path.size() <= directory.size() || !SamePathText(path.substr(0, directory.size()), directory))
        return path;
    const std::string relative = path.substr(directory.size());
    // A name alone runs from PowerShell only as .\NAME; cmd takes that too.
    return relative.find_first_of("\\/") == std::string::npos ? ".\\" + relative : relative;
}

}

std::string ProgramNameAsTyped(const std::string& argv0, const std::string& currentDirectory)
{
    const std::string name = argv0.empty()       ? "HostApp.exe"
                             : IsFullPath(argv0) ? RelativeTo(argv0, currentDirectory)
                                                 : argv0;
    return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}
