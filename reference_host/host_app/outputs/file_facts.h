// What the file system says about a path or an open file, for the checks
// of output_check.h: whether it exists, of what kind, which file it is.
#ifndef REFERENCE_HOST_HOST_APP_OUTPUTS_FILE_FACTS_H
#define REFERENCE_HOST_HOST_APP_OUTPUTS_FILE_FACTS_H

#include "reference_host/host_app/outputs/output_check.h"

#include <windows.h>

#include <string>

// What path names, through any links, opened for looking at only.
HANDLE OpenToExamine(const std::wstring& path);

// Whether hFile is a file on disk, not a device, a pipe or a console.
bool IsOnDisk(HANDLE hFile);

// The full path of the file hFile is open on, where its links lead; empty
// when Windows does not tell it.
std::wstring FinalPath(HANDLE hFile);

// Whether path exists, is a directory, which file it is and how it begins.
FileFacts ExamineFile(const std::string& path);

// The same of an open file, standard input say, but its first bytes: it
// does not exist as a file when it is none on disk, as a pipe is not.
FileFacts ExamineOpenFile(HANDLE hFile);

#endif
