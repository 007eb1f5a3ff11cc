// The few KERNEL32 functions the MSVC-ABI test programs call, declared as
// the Windows headers do: this toolchain has no Windows SDK and no C
// runtime, and links against KERNEL32 alone.
#ifndef SONABAR_TESTS_MSVC_ABI_KERNEL32_H
#define SONABAR_TESTS_MSVC_ABI_KERNEL32_H

#include <stdint.h>

typedef void* HMODULE;
typedef void* HANDLE;

const uint32_t STD_OUTPUT_HANDLE = static_cast<uint32_t>(-11);

extern "C" {
__declspec(dllimport) HMODULE __stdcall LoadLibraryW(const wchar_t* pszPath);
__declspec(dllimport) void* __stdcall GetProcAddress(HMODULE hModule, const char* pszName);
__declspec(dllimport) uint32_t __stdcall GetModuleFileNameW(HMODULE hModule, wchar_t* pszPath, uint32_t nSize);
__declspec(dllimport) const wchar_t* __stdcall GetCommandLineW();
__declspec(dllimport) HANDLE __stdcall GetStdHandle(uint32_t nStdHandle);
__declspec(dllimport) int __stdcall WriteFile(HANDLE hFile, const void* pBuffer, uint32_t nBytes, uint32_t* pnWritten,
                                              void* pOverlapped);
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(uint32_t nExitCode);
}

#endif
