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

// What the file system says about a path, or about an open file.
struct FileFacts {
    bool bExists = false;
    bool bIsDirectory = false;
    // A device or a pipe, NUL say: written as it is, it holds no file to lose.
    bool bIsDevice = false;
    // Equal for two paths exactly when they name the same file: its volume
    // and number, or, for a path that names no file, the path in full.
    // Empty for an existing file when Windows does not tell both.
    std::string identity;
    // The file's number on its volume, which Windows may tell where it
    // does not tell the volume; empty when it tells neither.
    std::string number;
    // UINT64_MAX when Windows does not tell it.
    uint64_t cbSize = 0;
    // The first bytes of an existing file.
    std::string head;
};

enum class SameFile { kNo, kYes, kMaybe };

// Whether two existing files are one. That is known for sure when Windows
// told the identity of both; otherwise they are known to differ only when
// their numbers do.
SameFile CompareFiles(const FileFacts& a, const FileFacts& b);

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
// says about the sound file, null when the sound is no file on disk (the
// built-in signal, a pipe); an existing output that may be the sound file
// is refused as surely as one that is. bForce lets an output go over an
// existing file of another kind.
std::string CheckOutputs(const std::vector<OutputTarget>& outputs, const FileFacts* pSound, bool bForce);

#endif
