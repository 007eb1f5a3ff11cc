#!/bin/sh
# The host on sound written by Debian's sox, as the wider world writes it:
# WAVE_FORMAT_EXTENSIBLE above 16 bits, float of both sizes, 8-bit, RIFX,
# mu-law and A-law, one to six channels, rates other than 44.1 kHz, through
# a pipe into standard input, with the sizes sox leaves when it cannot seek
# back, and files of other formats with the line that plays them.
# Usage: real_world_test.sh HOST_APP_CHECKS RUN_WIN32 HOST_APP WORK_DIRECTORY
set -u
checks=$1
shift
. "$checks"

# The line N of what the host wrote, without the CR of its Windows line end.
line() {
    printf '%s\n' "$2" | sed -n "$1{s/\r\$//;p;}"
}

# Whether a run's summary says it played what is named, at rate, for
# length, in 32 bands.
summary_says() {
    line 1 "$out" | grep -q "^$1: $2 Hz, $3; " && line 2 "$out" | grep -q "^  32 bands of "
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
    summary_says "$name.wav" "$rate" "2.00 s" || fail "summary: $(line 1,2 "$out")"
    # Every whole block's loudest band is the tone's.
    blocks=$(printf '%s\n' "$out" | grep -c "^block ")
    tone=$(printf '%s\n' "$out" | grep -c "loudest band [0-9]* ($band_hz Hz)")
    [ "$blocks" -ge 2 ] && [ "$tone" -ge $((blocks - 1)) ] || fail "$tone of $blocks blocks loudest at $band_hz Hz"
done <<'CASES'
s16-stereo-44k|-b 16 -c 2 -r 44100|689.0625|0100|689
s24-stereo-48k|-b 24 -c 2 -r 48000|3000|feff|3000
s32-mono-96k|-b 32 -c 1 -r 96000|6000|feff|6000
float-stereo-22k|-e floating-point -b 32 -c 2 -r 22050|2756.25|0300|2756
u8-mono-8k|-e unsigned-integer -b 8 -c 1 -r 8000|1000|0100|1000
s16-mono-11k|-b 16 -c 1 -r 11025|1378.125|0100|1378
rifx-s16-stereo-44k|-B -b 16 -c 2 -r 44100|689.0625|0001|689
rifx-s24-mono-48k|-B -b 24 -c 1 -r 48000|3000|fffe|3000
rifx-float-stereo-22k|-B -e floating-point -b 32 -c 2 -r 22050|2756.25|0003|2756
float64-stereo-44k|-e floating-point -b 64 -c 2 -r 44100|689.0625|0300|689
ulaw-mono-8k|-e u-law -c 1 -r 8000|1000|0700|1000
alaw-stereo-8k|-e a-law -c 2 -r 8000|1000|0600|1000
s16-3ch-48k|-b 16 -c 3 -r 48000|3000|feff|3000
s24-6ch-48k|-b 24 -c 6 -r 48000|3000|feff|3000
CASES

# The same levels as sox's own decoding of the file into a little-endian
# RIFF file of integers, which the host read before.
while IFS='|' read -r name options; do
    wav="$work/$name.wav"
    # shellcheck disable=SC2086
    sox -q "$wav" -L $options "$work/$name-sox.wav" || { fail "sox failed"; continue; }
    "$run_win32" "$host" --quiet --csv "$work/$name.csv" "$wav" || fail "exit status $?"
    "$run_win32" "$host" --quiet --csv "$work/$name-sox.csv" "$work/$name-sox.wav" || fail "exit status $? on sox's"
    cmp -s "$work/$name.csv" "$work/$name-sox.csv" || fail "levels other than those of sox's decoding"
done <<'CASES'
ulaw-mono-8k|-e signed-integer -b 16
alaw-stereo-8k|-e signed-integer -b 16
rifx-s16-stereo-44k|-b 16
rifx-s24-mono-48k|-b 24
CASES

# Runs the host on standard input fed by the shell command $1, as a user
# pipes sox into it; out, err and status are what it gave.
song="$work/s16-stereo-44k.wav"
play_stdin() {
    out=$(eval "$1" | "$run_win32" "$host" --bands 32 - 2>"$work/err")
    status=$?
    err=$(cat "$work/err")
}

# sox writing a pipe, with the length it knows, or with its placeholders
# when it reads a pipe itself.
sox_with_length() {
    sox -q "$song" -t wav -
}
sox_with_placeholders() {
    sox -q "$song" -t raw - | sox -V1 -t raw -r 44100 -e signed -b 16 -c 2 - -t wav -
}

# Standard input: its length is the header's, or known once it ends.
while IFS='|' read -r name length; do
    play_stdin "$name"
    [ "$status" -eq 0 ] || fail "exit status $status: $err"
    [ -z "$err" ] || fail "standard error: $err"
    summary_says "standard input" 44100 "$length" || fail "summary: $(line 1,2 "$out")"
    [ "$(printf '%s\n' "$out" | grep -c "^block .* loudest band 1 (689 Hz)")" -eq 44 ] || fail "not 44 blocks of the tone"
done <<'CASES'
sox_with_length|2.00 s
sox_with_placeholders|length unknown
CASES

# Progress on a terminal for a stream of unknown length: none while it is
# shorter than a minute, then the time played, the last when it ends.
while IFS='|' read -r seconds last; do
    name="progress-$seconds"
    script -qec "sox -q -n -r 8000 -c 1 -b 8 -e unsigned -t raw - synth $seconds sine 1000 |
        sox -V1 -t raw -r 8000 -e unsigned -b 8 -c 1 - -t wav - | '$run_win32' '$host' - >/dev/null" \
        /dev/null </dev/null > "$work/progress"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
    if [ -z "$last" ]; then
        if grep -q played "$work/progress"; then fail "progress: $(cat "$work/progress")"; fi
    else
        grep -aq "HostApp: $last played" "$work/progress" || fail "no last progress of $last: $(cat "$work/progress")"
    fi
done <<'CASES'
50|
70|1:10
CASES

# A file sox wrote to a pipe: its length follows from the file's size.
name=placeholder-file
sox_with_placeholders | cat > "$work/$name.wav"
[ "$(od -An -tx1 -j40 -N4 "$work/$name.wav" | tr -d ' ')" = 00f0ff7f ] || fail "sox left no placeholder"
out=$("$run_win32" "$host" "$work/$name.wav" 2>"$work/err")
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
summary_says "$name.wav" 44100 "2.00 s" || fail "summary: $(line 1,2 "$out")"

# Other formats are named, and the sox line the host gives plays them, as
# pasted in the folder where the file is named. Where the program's path
# leaves no room for the file's, the line has FILE in its place.
while IFS='|' read -r extension format; do
    name="other-$extension"
    file="song.$extension"
    sox -q "$song" "$work/$file" || { fail "sox failed"; continue; }
    err=$(cd "$work" && "$run_win32" "$host" "$file" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "exit status $status"
    line 1 "$err" | grep -qx "HostApp: $file: $format, not RIFF/WAVE" || fail "message: $err"
    case "$(line 2 "$err")" in
    "  play it through sox or ffmpeg into standard input:") named="\"$file\"" ;;
    "  play it through sox or ffmpeg into standard input, FILE its path:") named=FILE ;;
    *) fail "message: $err" ;;
    esac
    command=$(line 3 "$err" | sed -n "s/^  \\(sox $named -t wav -\\) | .*HostApp.exe\"\\{0,1\\} -\$/\\1/p")
    [ -n "$command" ] || fail "no sox line: $err"
    line 4 "$err" | grep -q "^  ffmpeg -i $named -f wav - | .*HostApp.exe\"\{0,1\} -$" || fail "no ffmpeg line: $err"
    play_stdin "cd '$work' && $(printf '%s' "$command" | sed "s/^sox FILE /sox \"$file\" /")"
    [ "$status" -eq 0 ] || fail "the line it gives, $command: exit status $status: $err"
    line 1 "$out" | grep -q "^standard input: 44100 Hz, 2.00 s" || fail "summary: $(line 1 "$out")"
done <<'CASES'
flac|a FLAC file
ogg|an Ogg file
aiff|an AIFF file
aifc|an AIFF-C file
au|an AU file
w64|a Wave64 file
caf|a CAF file
wv|a WavPack file
CASES

# A terminal as standard input holds no sound file: said at once.
name=terminal
script -qec "'$run_win32' '$host' -" /dev/null </dev/null > "$work/terminal"
status=$?
[ "$status" -eq 1 ] || fail "exit status $status"
grep -q "HostApp: standard input is a console, not a sound file" "$work/terminal" || fail "$(cat "$work/terminal")"

finish "every file sox wrote played as expected"
