// Redirects one import of a loaded module, so a test sees which kernel
// services the module asks for and when.
#ifndef TESTING_IMPORT_HOOK_IMPORT_HOOK_H
#define TESTING_IMPORT_HOOK_IMPORT_HOOK_H

#include <windows.h>

// Points hModule's import of pszFunction from pszDll (case-insensitive) at
// pfnReplacement and returns what it pointed at, or null when the module
// does not import it by name.
void* ReplaceImport(HMODULE hModule, const char* pszDll, const char* pszFunction, void* pfnReplacement);

#endif
