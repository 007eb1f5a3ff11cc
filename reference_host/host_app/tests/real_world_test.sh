#!/bin/sh
# The host on WAV files written by Debian's sox, as the wider world writes
# them: WAVE_FORMAT_EXTENSIBLE above 16 bits, float, 8-bit, mono and stereo,
# rates other than 44.1 kHz. Each plays in full with its tone in the band of
# the tone's bin.
# Usage: real_world_test.sh RUN_WIN32 HOST_APP WORK_DIRECTORY
set -u
run_win32=$1 host=$2 work=$3
command -v sox >/dev/null || { echo "real_world_test: sox is not on PATH; tools/setup installs it" >&2; exit 1; }
mkdir -p "$work"
failures=0

fail() {
    echo "FAIL: $name: $*"
    failures=$((failures + 1))
}

# name | sox's options for the file | tone in Hz | the fmt chunk's format
# tag as sox writes it (feff: WAVE_FORMAT_EXTENSIBLE) | the tone's band in Hz
while IFS='|' read -r name options hz tag band_hz; do
    wav="$work/$name.wav"
    # shellcheck disable=SC2086
    sox -q -n $options "$wav" synth 2 sine "$hz" vol 0.5 || { fail "sox failed"; continue; }
    [ "$(od -An -tx1 -j20 -N2 "$wav" | tr -d ' ')" = "$tag" ] || fail "sox wrote format tag $(od -An -tx1 -j20 -N2 "$wav")"
    out=$("$run_win32" "$host" --bands 32 "$wav" 2>"$work/err")
    status=$?
    rate=$(echo "$options" | sed 's/.*-r \([0-9]*\).*/\1/')
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    [ -s "$work/err" ] && fail "standard error: $(cat "$work/err")"
    echo "$out" | head -n 1 | grep -q "^$name.wav: $rate Hz, 2.00 s; 32 bands" || fail "summary: $(echo "$out" | head -n 1)"
    # Every whole block's loudest band is the tone's.
    blocks=$(echo "$out" | grep -c "^block ")
    tone=$(echo "$out" | grep -c "loudest band [0-9]* ($band_hz Hz)")
    [ "$blocks" -ge 2 ] && [ "$tone" -ge $((blocks - 1)) ] || fail "$tone of $blocks blocks loudest at $band_hz Hz"
done <<'CASES'
s16-stereo-44k|-b 16 -c 2 -r 44100|689.0625|0100|689
s24-stereo-48k|-b 24 -c 2 -r 48000|3000|feff|3000
s32-mono-96k|-b 32 -c 1 -r 96000|6000|feff|6000
float-stereo-22k|-e floating-point -b 32 -c 2 -r 22050|2756.25|0300|2756
u8-mono-8k|-e unsigned-integer -b 8 -c 1 -r 8000|1000|0100|1000
s16-mono-11k|-b 16 -c 1 -r 11025|1378.125|0100|1378
CASES

[ "$failures" -eq 0 ] && echo "real_world_test: every file sox wrote played as expected"
[ "$failures" -eq 0 ]
