// A path as the system resolves it, for the outputs and the modules alike.
#ifndef REFERENCE_HOST_FILE_SYSTEM_FULL_PATH_H
#define REFERENCE_HOST_FILE_SYSTEM_FULL_PATH_H

#include <string>

// path made absolute, as the loader takes it.
std::wstring FullPath(const std::wstring& path);

#endif
