#!/bin/sh
# Standard output on a full disk, as "> /dev/full" gives it: whatever the
# host writes there, the display lines, the CSV, --help or --version, its
# loss is one line on standard error and exit status 4. A run that writes
# nothing there is not hurt by it.
# Usage: full_disk_test.sh HOST_APP_CHECKS RUN_WIN32 HOST_APP WORK_DIRECTORY
set -u
checks=$1
shift
. "$checks"

song="$work/song.wav"
sox -q -n -r 8000 -c 1 -b 16 "$song" synth 1 sine 1000 vol 0.5

# full_disk NAME ARG...: HostApp with the ARGs, its standard output on a
# full disk, NAME saying what it writes there.
full_disk() {
    name=$1
    shift
    rm -f "$work/picture.png"
    "$run_win32" "$host" "$@" > /dev/full 2> "$work/err"
    status=$?
    [ "$status" -eq 4 ] || fail "exit status $status, 4 expected"
    [ "$(wc -l < "$work/err")" -eq 1 ] || fail "not one line: $(cat "$work/err")"
    grep -q "^HostApp: standard output: cannot write: ." "$work/err" || fail "standard error: $(cat "$work/err")"
}

full_disk "the display lines" "$song"
full_disk "--csv -" --csv - "$song"
full_disk "--png" --png "$work/picture.png" "$song"
# The picture is whole all the same.
[ "$(od -An -c -N4 "$work/picture.png" | tr -d ' ')" = "211PNG" ] || fail "no picture"
full_disk "--help" --help
full_disk "--version" --version

name="--quiet"
"$run_win32" "$host" --quiet "$song" > /dev/full 2> "$work/err"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "standard error: $(cat "$work/err")"

finish "every loss of standard output was told, with status 4"
