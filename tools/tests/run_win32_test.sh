#!/bin/sh
# Runs a program through the real tools/run-win32 in a Wine prefix that does
# not exist yet: only the program may speak, not Wine creating the prefix.
#
#   run_win32_test.sh PATH_OF_TOOLS_RUN_WIN32 PROGRAM.exe [ARGUMENTS...]
set -u
run_win32=$1
shift
work=$(mktemp -d)
export WINEPREFIX="$work/prefix"
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
sh "$run_win32" "$@" > "$work/out" 2> "$work/err" < /dev/null
status=$?
if [ "$status" -ne 0 ] || [ ! -s "$work/out" ] || [ -s "$work/err" ]; then
    echo "FAIL: exit status $status; the program printed $(wc -c < "$work/out") bytes; on stderr:"
    cat "$work/err"
    exit 1
fi
echo "run-win32: a new prefix made in silence"
