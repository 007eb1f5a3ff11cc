/*
 * Checks that ProgramNameAsTyped, given the program's name as started and the current directory,
 * yields a name that the user can type again from there.
 */
#include "reference_host/host_app/program/program_name.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramNameTest, NamesTheProgramAsTheUserTypedIt)
{
    // A full path is shortened when the directory is a whole leading part of it, whatever the case
    // of its letters and with or without a final backslash. Sonabar2 is therefore not below
    // Sonabar, though the text begins alike. A program right in the current directory gets ".\" in
    // front. Quotes depend on the name that results: below C:\My Music the space is cut away with
    // the directory, so none are needed.
    const struct {
        const char* pszArgv0;
        const char* pszCurrentDirectory;
        const char* pszName;
    } kCases[] = {
        // cmd gives what was typed.
        {"check\\HostApp.exe", "C:\\Users\\me\\Sonabar-1.1.0-win32", "check\\HostApp.exe"},
        {"check\\HostApp", "C:\\Users\\me\\Sonabar-1.1.0-win32", "check\\HostApp"},
        {"HostApp", "C:\\Users\\me\\Sonabar-1.1.0-win32\\check", "HostApp"},
        // PowerShell and Explorer give the full path.
        {"C:\\Users\\me\\Sonabar-1.1.0-win32\\check\\HostApp.exe", "C:\\Users\\me\\Sonabar-1.1.0-win32",
         "check\\HostApp.exe"},
        {"c:\\users\\ME\\Sonabar-1.1.0-win32\\check\\HostApp.exe", "C:\\Users\\me\\Sonabar-1.1.0-win32\\",
         "check\\HostApp.exe"},
        {"C:\\check\\HostApp.exe", "C:\\", "check\\HostApp.exe"},
        {"C:\\Users\\me\\Sonabar\\check\\HostApp.exe", "C:\\Users\\me\\Sonabar\\check", ".\\HostApp.exe"},
        // Not below the current directory: the full path, quoted where it holds a space.
        {"C:\\Tools\\check\\HostApp.exe", "C:\\Users\\me", "C:\\Tools\\check\\HostApp.exe"},
        {"C:\\Users\\me\\Sonabar2\\check\\HostApp.exe", "C:\\Users\\me\\Sonabar",
         "C:\\Users\\me\\Sonabar2\\check\\HostApp.exe"},
        {"C:\\Program Files\\Sonabar\\check\\HostApp.exe", "C:\\Users\\me",
         "\"C:\\Program Files\\Sonabar\\check\\HostApp.exe\""},
        {"\\\\server\\share\\check\\HostApp.exe", "C:\\Users\\me", "\\\\server\\share\\check\\HostApp.exe"},
        {"C:\\My Music\\check\\HostApp.exe", "C:\\My Music", "check\\HostApp.exe"},
        // A program started with no name at all.
        {"", "C:\\Users\\me", "HostApp.exe"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ProgramNameAsTyped(c.pszArgv0, c.pszCurrentDirectory), c.pszName)
            << c.pszArgv0 << " from " << c.pszCurrentDirectory;
}

}
