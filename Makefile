# Tasks; CMake builds and CTest runs the tests.
JOBS := $(shell nproc)

.PHONY: demo test setup native win32

# The reference host on its built-in signal, or on FILE=path.wav.
demo: win32
	tools/run-win32 build/win32/bin/HostApp.exe --png build/win32/demo.png $(if $(FILE),"$(FILE)")

test: native win32
	ctest --preset native -j $(JOBS)
	ctest --preset win32 -j $(JOBS)

native win32: setup
	cmake --preset $@ >/dev/null
	cmake --build --preset $@ -j $(JOBS)

setup:
	@tools/setup
