// A 64-bit DLL that exports GetFFTSp, as a user may install by mistake in
// place of the 32-bit Sonabar.dll: HostApp --dll must refuse it by name.
extern "C" __declspec(dllexport) void GetFFTSp(void*, void*, int, int) {}
