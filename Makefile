# Tasks; CMake builds and CTest runs the tests.
JOBS := $(shell nproc)

.PHONY: demo test bench fuzz setup native win32 asan

# The reference host on its built-in signal, or on FILE=path.wav.
demo: win32
	tools/run-win32 build/win32/bin/HostApp.exe --png build/win32/demo.png $(if $(FILE),"$(FILE)")

test: native win32 asan
	ctest --preset native -j $(JOBS)
	ctest --preset win32 -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Figures, not tests: GetFFTSp against the host-call floor and the
# straightforward computation, natively and under Wine.
bench: native win32
	build/native/bench/spectrum_bench
	tools/run-win32 build/win32/bin/spectrum_bench.exe

# Every fuzzer side by side on every core for FUZZ_SECONDS, or until each
# has made FUZZ_RUNS executions (with no time bound unless FUZZ_SECONDS is
# given too); one summary at the end.
FUZZ_RUNS :=
FUZZ_SECONDS := $(if $(FUZZ_RUNS),,600)
fuzz: asan
	tools/run-fuzzers --seconds=$(FUZZ_SECONDS) --runs=$(FUZZ_RUNS) --jobs=$(JOBS) build/asan/fuzz/fuzzers.tsv

native win32 asan: setup
	cmake --preset $@ >/dev/null
	cmake --build --preset $@ -j $(JOBS)

setup:
	@tools/setup
