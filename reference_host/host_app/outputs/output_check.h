// Whether the host may write an output where the user named it. A user's
// file is never lost by accident: an output never goes over the sound file
// being played (the same file however its path is spelled) or a directory,
// and over an existing file only when that file is of the output's own kind
// or the user says so.
#ifndef REFERENCE_HOST_HOST_APP_OUTPUTS_OUTPUT_CHECK_H
#define REFERENCE_HOST_HOST_APP_OUTPUTS_OUTPUT_CHECK_H

#include <stdint.h>
#include <string>
#include <vector>

// What the file system says about a path.
struct FileFacts {
    bool bExists = false;
    bool bIsDirectory = false;
    // A device or a pipe, NUL say: written as it is, it holds no file to lose.
    bool bIsDevice = false;
    // Equal for two paths exactly when they name the same file.
    std::string identity;
    uint64_t cbSize = 0;
    // The first bytes of an existing file.
    std::string head;
};

enum class OutputKind { kPicture, kLevels };

struct OutputTarget {
    std::string option; // "--png" or "--csv"
    OutputKind kind;
    std::string path;
    FileFacts facts;
};

// How many leading bytes of an existing file CheckOutputs needs to see.
const size_t kOutputHeadBytes = 64;

// A PNG file begins with its eight-byte signature.
bool LooksLikePng(const std::string& head);
// A CSV file this host wrote begins with its header line.
bool LooksLikeHostCsv(const std::string& head);

// Why the first output that may not be written cannot be, as one line
// naming it; empty when all may be written. pSound is what the file system
// says about the sound file, null for the built-in signal; bForce lets an output go
// over an existing file of another kind.
std::string CheckOutputs(const std::vector<OutputTarget>& outputs, const FileFacts* pSound, bool bForce);

#endif
