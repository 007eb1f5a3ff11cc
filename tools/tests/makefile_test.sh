#!/bin/sh
# Runs the real Makefile's tasks with stand-ins for cmake, ctest and the
# tools it calls, and checks that each build and test run gets the JOBS
# given on the command line, every core without one, and that JOBS is in
# the environment of what they run, for the builds a test makes.
#
#   makefile_test.sh PATH_OF_MAKEFILE
set -u
makefile=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tool_checks.sh"
export STANDIN="$work"
make=$(command -v make)

# The tree the Makefile runs in: stand-ins of the scripts it calls.
mkdir -p "$work/tree/tools"
for script in setup demo run-fuzzers release; do
    printf '#!/bin/sh\necho "%s $*" >> "$STANDIN/calls"\n' "$script" > "$work/tree/tools/$script"
    chmod +x "$work/tree/tools/$script"
done

# run_make CASE ARGUMENT...: the Makefile's task with ARGUMENTs, the calls
# it made without those of setup.
run_make() {
    case_name=$1
    shift
    : > "$work/calls"
    env -u JOBS -u MAKEFLAGS -u MAKELEVEL PATH="$here/standin:$PATH" \
        "$make" -s -f "$makefile" -C "$work/tree" "$@" > "$work/out" 2>&1 || fail "make failed: $(cat "$work/out")"
    grep -v '^setup' "$work/calls" > "$work/made"
}

expect_made() {
    expect_lines "the calls" "$work/made" "$@"
}

run_make "make test JOBS=4" test JOBS=4
expect_made "cmake --preset native (JOBS=4)" "cmake --build --preset native -j 4 -- --no-print-directory (JOBS=4)" \
    "cmake --preset win32 (JOBS=4)" "cmake --build --preset win32 -j 4 -- --no-print-directory (JOBS=4)" \
    "cmake --preset asan (JOBS=4)" "cmake --build --preset asan -j 4 -- --no-print-directory (JOBS=4)" \
    "ctest --preset native -j 4 (JOBS=4)" "ctest --preset win32 -j 4 (JOBS=4)" "ctest --preset asan -j 4 (JOBS=4)"

run_make "make test" test
cores=$(nproc)
grep -q "^ctest --preset win32 -j $cores (JOBS=$cores)\$" "$work/made" || fail "ctest: $(cat "$work/made")"

run_make "make dist JOBS=3" dist JOBS=3
expect_made "cmake --preset win32 (JOBS=3)" \
    "cmake --build --preset win32 -j 3 --target dist -- --no-print-directory (JOBS=3)"

run_make "make demo JOBS=2" demo JOBS=2
grep -q "^cmake --build --preset win32 -j 2 --target HostApp" "$work/made" || fail "demo: $(cat "$work/made")"

run_make "make release VERSION=1.2.3" release VERSION=1.2.3
expect_made "release 1.2.3"
run_make "make release without VERSION" release
expect_made "release "

finish "Makefile: every build and test run with the JOBS given, and the release's VERSION"
