#!/bin/sh
# The host's outputs through symbolic links and into a pipe, made by Linux
# tools as users make them (Wine's own calls make no symbolic link): an
# output that is a link goes to the file the link leads to and the link
# stays, a link to the sound file is still the sound file, and a pipe takes
# the bytes as they come. An output never goes over the file a Unix shell
# redirects to standard input.
# Usage: output_links_test.sh HOST_APP_CHECKS RUN_WIN32 HOST_APP WORK_DIRECTORY
set -u
checks=$1
shift
. "$checks"
mkdir -p "$work/here" "$work/there"

# No temporary file is left beside the links or their targets.
no_temporary_files() {
    left=$(find "$work" -name '*.tmp')
    [ -z "$left" ] || fail "temporary files left: $left"
}

song="$work/here/song.wav"
sox -q -n -r 8000 -c 1 -b 16 "$song" synth 1 sine 1000 vol 0.5
cp "$song" "$work/song.copy"

name="outputs through links"
printf '' > "$work/there/levels.csv"
printf '\211PNG\r\n\032\nan earlier picture' > "$work/there/picture.png"
ln -s ../there/levels.csv "$work/here/levels.csv"
ln -s "$work/there/picture.png" "$work/here/picture.png"
"$run_win32" "$host" --quiet --csv "$work/here/levels.csv" --png "$work/here/picture.png" "$song" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
[ "$(readlink "$work/here/levels.csv")" = ../there/levels.csv ] || fail "the CSV's link is gone"
[ "$(readlink "$work/here/picture.png")" = "$work/there/picture.png" ] || fail "the picture's link is gone"
head -n 1 "$work/there/levels.csv" | grep -q "^# HostApp levels: sample rate 8000 Hz" ||
    fail "the CSV the link leads to holds: $(head -c 80 "$work/there/levels.csv")"
[ "$(wc -l < "$work/there/levels.csv")" -eq 6 ] || fail "$(wc -l < "$work/there/levels.csv") lines in the CSV"
[ "$(od -An -c -N4 "$work/there/picture.png" | tr -d ' ')" = "211PNG" ] &&
    [ "$(wc -c < "$work/there/picture.png")" -gt 1000 ] || fail "the picture the link leads to was not written"
no_temporary_files

# A link to the sound file is the sound file, forced or not.
ln -s song.wav "$work/here/song-link.wav"
for force in "" --force; do
    name="--png through a link to the sound file${force:+, $force}"
    # shellcheck disable=SC2086
    (cd "$work/here" && "$run_win32" "$host" --quiet $force --png song-link.wav song.wav 2>"$work/err")
    status=$?
    [ "$status" -eq 2 ] || fail "exit status $status, 2 expected"
    [ "$(cat "$work/err")" = "$(printf 'HostApp: --png song-link.wav: that is the sound file\r')" ] ||
        fail "standard error: $(cat "$work/err")"
    cmp -s "$song" "$work/song.copy" || fail "the sound file changed"
    [ "$(readlink "$work/here/song-link.wav")" = song.wav ] || fail "the link is gone"
    no_temporary_files
done

# Standard input as a Unix shell redirects a file to it: Wine does not tell
# which file that is, so an existing file that may be it is kept, --force
# or not, and an output that cannot be it is still written.
for option in --csv --png; do
    for target in song.wav song-link.wav; do
        name="$option $target, the file on standard input"
        cp "$work/song.copy" "$song"
        (cd "$work/here" && "$run_win32" "$host" --quiet --force "$option" "$target" - < "$song" 2>"$work/err")
        status=$?
        [ "$status" -eq 2 ] || fail "exit status $status, 2 expected"
        [ "$(cat "$work/err")" = "$(printf 'HostApp: %s %s: may be the sound file\r' "$option" "$target")" ] ||
            fail "standard error: $(cat "$work/err")"
        cmp -s "$song" "$work/song.copy" || fail "the sound file changed"
        [ "$(readlink "$work/here/song-link.wav")" = song.wav ] || fail "the link is gone"
        no_temporary_files
    done
done
name="--csv over another file, with the sound on standard input"
cp "$work/song.copy" "$song"
"$run_win32" "$host" --quiet --csv "$work/there/levels.csv" - < "$song" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
[ "$(wc -l < "$work/there/levels.csv")" -eq 6 ] || fail "$(wc -l < "$work/there/levels.csv") lines in the CSV"

name="--csv into a pipe"
mkfifo "$work/here/pipe.csv"
timeout 60 cat "$work/here/pipe.csv" > "$work/from-pipe.csv" &
reader=$!
"$run_win32" "$host" --quiet --csv "$work/here/pipe.csv" "$song" 2>"$work/err"
status=$?
wait "$reader"
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
[ -p "$work/here/pipe.csv" ] || fail "the pipe was replaced by a file"
[ "$(wc -l < "$work/from-pipe.csv")" -eq 6 ] || fail "the reader got: $(head -c 80 "$work/from-pipe.csv")"
no_temporary_files

finish "every output went where its link or pipe leads"
