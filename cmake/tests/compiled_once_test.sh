#!/bin/sh
# The check that the DLL's toolchain alone compiles the library's sources
# (cmake/clang_mingw_compiled_once.cmake), on a tiny project configured
# for each case in a scratch folder: a source noted as the toolchain's,
# and a target in another folder that names a source. A target that names
# a noted source by any path stops the configuration, which names the
# target and the source; one that names another source does not.
#
#   compiled_once_test.sh CMAKE COMPILED_ONCE_CMAKE SCRATCH_DIR
set -u
cmake=$1 check=$2 scratch=$3
rm -rf "$scratch"
trap 'rm -rf "$scratch"' EXIT
project=$scratch/project
mkdir -p "$project/library/tests"
: > "$project/library/process_block.cpp"
: > "$project/library/other.cpp"
cat > "$project/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(compiled_once NONE)
include("$check")
clang_mingw_note_compiled(\${NOTED})
add_subdirectory(library/tests)
clang_mingw_check_compiled_once()
END
echo 'add_library(tests_of_library OBJECT ${NAMED})' > "$project/library/tests/CMakeLists.txt"
failures=0

# noted | named by the target in library/tests | refused
while IFS='|' read -r noted named refused; do
    build=$scratch/build
    rm -rf "$build"
    "$cmake" -S "$project" -B "$build" -DNOTED="$noted" -DNAMED="$named" > "$scratch/out" 2>&1
    status=$?
    if [ "$refused" = yes ]; then
        [ "$status" -ne 0 ] || { echo "FAIL: $noted, $named: configured"; failures=$((failures + 1)); }
        # CMake breaks the message into lines at blanks.
        tr -s '\n ' '  ' < "$scratch/out" | grep -q "tests_of_library compiles $project/library/process_block.cpp itself" ||
            { echo "FAIL: $noted, $named: $(cat "$scratch/out")"; failures=$((failures + 1)); }
    else
        [ "$status" -eq 0 ] || { echo "FAIL: $noted, $named: $(cat "$scratch/out")"; failures=$((failures + 1)); }
    fi
done <<CASES
library/process_block.cpp|../process_block.cpp|yes
library/process_block.cpp|$project/library/process_block.cpp|yes
library/process_block.cpp|./../../library/process_block.cpp|yes
library/tests/../process_block.cpp|../process_block.cpp|yes
library/process_block.cpp|../other.cpp|no
CASES
[ "$failures" -eq 0 ] && echo "a source of the DLL's toolchain is compiled by it alone, by whatever path it is named"
[ "$failures" -eq 0 ]
