// The program as the user typed it, for the commands the host's messages
// tell them to type: check\HostApp.exe from the release's folder, the
// name alone from its own.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_PROGRAM_NAME_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_PROGRAM_NAME_H

#include <string>

// argv0 as the command line gives it, quoted when it holds a space. A full
// path, as PowerShell and Explorer give it, to a program below
// currentDirectory is made relative to it, as the user would type it there.
std::string ProgramNameAsTyped(const std::string& argv0, const std::string& currentDirectory);

#endif
