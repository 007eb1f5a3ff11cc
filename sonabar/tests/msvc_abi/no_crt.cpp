// What the C runtime would define for an MSVC-ABI program that uses
// floating point, which its objects ask for by name.
extern "C" int _fltused = 0;
