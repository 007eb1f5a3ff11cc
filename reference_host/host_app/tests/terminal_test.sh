#!/bin/sh
# The host's live display on a terminal: script(1) gives it a pseudo-terminal.
# Usage: terminal_test.sh RUN_WIN32 HOST_APP fast|paced
set -eu
run_win32=$1 host=$2 mode=$3
out=$(mktemp)
trap 'rm -f "$out"' EXIT
esc=$(printf '\033')
full_block=$(printf '\342\226\210')

fail() {
    echo "terminal_test: $*" >&2
    exit 1
}

if [ "$mode" = fast ]; then
    script -qec "'$run_win32' '$host' --fast --bands 16" /dev/null > "$out"
    grep -q "demo signal  44100 Hz  16 bands" "$out" || fail "no header naming the band count"
    grep -q "4.97 s of 5.00 s" "$out" || fail "no time of the last block"
    grep -q "$full_block" "$out" || fail "no full-block characters"
    # 19 lines a frame (two of header, 16 of bars, one of scale), redrawn
    # over the last for every block after the first.
    redraws=$(grep -c "${esc}\[19A" "$out" || true)
    [ "$redraws" -eq 107 ] || fail "$redraws redraws in place, 107 expected"
else
    start=$(date +%s)
    script -qec "'$run_win32' '$host' --bands 4" /dev/null > "$out"
    seconds=$(( $(date +%s) - start ))
    # Five seconds of audio; a second's slack for the clock's granularity.
    [ "$seconds" -ge 4 ] || fail "5 seconds of audio shown in $seconds s"
fi
