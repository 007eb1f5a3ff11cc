#!/bin/sh
# Runs the MSVC-ABI host on Sonabar.dll under Wine and compares its
# transcript with the expected one, whose lines beginning with # are notes.
#
#   msvc_abi_test.sh RUN_WIN32 MSVC_HOST_EXE SONABAR_DLL EXPECTED TRANSCRIPT
set -eu
run_win32=$1 host=$2 sonabar=$3 expected=$4 transcript=$5
status=0
"$run_win32" "$host" "$sonabar" >"$transcript" || { echo "FAIL: $host ended with $?"; status=1; }
grep -v '^#' "$expected" | diff -u - "$transcript" || status=1
[ $status -eq 0 ] && echo "the transcript is the one expected"
exit $status
