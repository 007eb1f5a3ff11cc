#!/bin/sh
# Runs HostApp.exe --help through the real tools/run-win32:
# - in a Wine prefix that does not exist yet: only the program may speak,
#   not Wine creating the prefix, and nothing is written into the user's
#   home;
# - on a terminal in the C locale, as a bare container or env -i has it:
#   the "µ" of a file name the host names back reaches the terminal as
#   UTF-8, not as "?".
#
#   run_win32_test.sh PATH_OF_TOOLS_RUN_WIN32 HOST_APP
set -u
run_win32=$1 host=$2
work=$(mktemp -d)
# Its server's folder goes into the work folder too (tools/wine-server),
# and the server and every program of the prefix have ended before the
# folder is removed: a program left running would outlive its prefix.
export WINEPREFIX="$work/prefix" TMPDIR="$work"
trap 'sh "$(dirname "$run_win32")/wine-server" stop; rm -rf "$work"' EXIT
status=0

mkdir "$work/home"
HOME="$work/home" sh "$run_win32" "$host" --help > "$work/out" 2> "$work/err" < /dev/null
code=$?
if [ "$code" -ne 0 ] || [ ! -s "$work/out" ] || [ -s "$work/err" ]; then
    echo "FAIL: exit status $code; the program printed $(wc -c < "$work/out") bytes; on stderr:"
    cat "$work/err"
    status=1
else
    echo "ok: a new prefix made in silence"
fi
if [ -n "$(ls -A "$work/home")" ]; then
    echo "FAIL: Wine wrote into the home folder: $(cd "$work/home" && find . -mindepth 1 | tr '\n' ' ')"
    status=1
else
    echo "ok: nothing written into the home folder"
fi

mu=$(printf '\302\265')
env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE script -qec "sh '$run_win32' '$host' '$work/${mu}-law.wav'" /dev/null \
    > "$work/terminal" < /dev/null
if grep -q "${mu}-law.wav" "$work/terminal"; then
    echo "ok: in the C locale the terminal gets UTF-8"
else
    echo "FAIL: in the C locale the terminal got: $(grep -a -- '-law' "$work/terminal")"
    status=1
fi
exit $status
