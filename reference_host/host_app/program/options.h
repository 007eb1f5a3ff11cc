// The host program's command line.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_OPTIONS_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_OPTIONS_H

#include "reference_host/host_app/bands/level_range.h"

#include <stdint.h>
#include <string>
#include <vector>

// A full-scale sine on a bin reaches about 469 with the reference
// transform; 150 is about 79 dB below it.
const LevelRange kDefaultRange = {150, 470};

struct Options {
    std::string soundFile; // empty: the built-in signal
    int32_t nBands = 32;
    int32_t nBlock = 4096;
    LevelRange range = kDefaultRange;
    std::string pngFile;
    std::string csvFile;
    std::string dllFile; // empty: the Sonabar.dll beside the program
    bool bForce = false;
    bool bFast = false;
    bool bQuiet = false;
    bool bHelp = false;
    bool bVersion = false;
};

// Reads the arguments after the program name; on failure says which one is wrong.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

// --help, naming the program as the user typed it.
std::string UsageText(const std::string& program);

#endif
