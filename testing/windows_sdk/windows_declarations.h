/* The part of the Windows SDK's windows.h that the MSVC-ABI programs call,
   declared as the SDK declares it, for C and C++: clang in MSVC mode has no
   SDK here, and mingw-w64's headers are not written for it. The programs
   link against KERNEL32 and USER32 alone. The build copies it to where
   they include it, as windows.h (cmake/msvc_abi.cmake). */
#ifndef TESTING_WINDOWS_SDK_WINDOWS_DECLARATIONS_H
#define TESTING_WINDOWS_SDK_WINDOWS_DECLARATIONS_H

#include <stddef.h>
#include <stdint.h>

#define WINAPI __stdcall
#define WINAPIV __cdecl
#define MAX_PATH 260
#define TRUE 1
#define FALSE 0
#define STD_OUTPUT_HANDLE ((DWORD)-11)
#define STD_ERROR_HANDLE ((DWORD)-12)

typedef int BOOL;
typedef unsigned int UINT;
typedef unsigned long DWORD;
typedef size_t SIZE_T;
typedef void* LPVOID;
typedef void* HANDLE;
typedef struct HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef intptr_t(WINAPI* FARPROC)(void);

#ifdef __cplusplus
extern "C" {
#endif

__declspec(dllimport) HMODULE WINAPI LoadLibraryA(const char* pszPath);
__declspec(dllimport) HMODULE WINAPI LoadLibraryW(const wchar_t* pszPath);
__declspec(dllimport) BOOL WINAPI FreeLibrary(HMODULE hModule);
__declspec(dllimport) FARPROC WINAPI GetProcAddress(HMODULE hModule, const char* pszName);
__declspec(dllimport) DWORD WINAPI GetModuleFileNameA(HMODULE hModule, char* pszPath, DWORD nSize);
__declspec(dllimport) DWORD WINAPI GetModuleFileNameW(HMODULE hModule, wchar_t* pszPath, DWORD nSize);
__declspec(dllimport) wchar_t* WINAPI GetCommandLineW(void);
__declspec(dllimport) HANDLE WINAPI GetStdHandle(DWORD nStdHandle);
__declspec(dllimport) BOOL WINAPI
    WriteFile(HANDLE hFile, const void* pBuffer, DWORD nBytes, DWORD* pnWritten, void* pOverlapped);
__declspec(dllimport) HANDLE WINAPI GetProcessHeap(void);
__declspec(dllimport) LPVOID WINAPI HeapAlloc(HANDLE hHeap, DWORD dwFlags, SIZE_T nBytes);
__declspec(dllimport) BOOL WINAPI HeapFree(HANDLE hHeap, DWORD dwFlags, LPVOID pMemory);
__declspec(dllimport) __declspec(noreturn) void WINAPI ExitProcess(UINT nExitCode);
__declspec(dllimport) int WINAPI lstrlenA(const char* pszText);
__declspec(dllimport) char* WINAPI lstrcpyA(char* pszTo, const char* pszFrom);
__declspec(dllimport) int WINAPIV wsprintfA(char* pszBuffer, const char* pszFormat, ...);

#ifdef __cplusplus
}
#endif

#endif
