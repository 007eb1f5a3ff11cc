# Tasks; CMake builds and CTest runs the tests.
# The jobs at once of every build and test run, the builds that tests make
# too (tools/build-twice reads JOBS): make test JOBS=4 runs four.
JOBS := $(shell nproc)
export JOBS
# Where the user typed the command, before any make -C: FILE is taken from
# there.
START_DIR := $(or $(PWD),$(CURDIR))

.PHONY: demo test bench fuzz soak dist release setup native win32 asan

# The reference host on its built-in signal, or on FILE=path.wav; only what
# it runs is built.
demo: setup
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 -j $(JOBS) --target HostApp -- --no-print-directory
	@tools/demo "$(START_DIR)" "$$FILE"

test: native win32 asan
	ctest --preset native -j $(JOBS)
	ctest --preset win32 -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The release in build/dist: Sonabar-<label>-win32.zip, its debug archive,
# the source archive and SHA256SUMS; only what goes into them is built.
dist: setup
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 -j $(JOBS) --target dist -- --no-print-directory

# Releases VERSION=X.Y.Z from HEAD (tools/release): the release commit,
# its make dist, the record of its files, the next version and the tag.
VERSION :=
release:
	@tools/release "$(VERSION)"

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

# The endurance test's long run: a million calls of Sonabar.dll under Wine
# with the reference transform, every level and the process's memory
# checked; half a minute, so make test makes ten thousand.
soak: win32
	ctest --preset win32 -C soak -R '^sonabar_soak_test$$' --verbose

native win32 asan: setup
	@cmake --preset $@ >/dev/null
	@cmake --build --preset $@ -j $(JOBS) -- --no-print-directory

setup:
	@tools/setup
