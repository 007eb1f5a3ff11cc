#!/bin/sh
# The host's live display on a terminal: script(1) gives it a pseudo-terminal.
# Usage: terminal_test.sh RUN_WIN32 HOST_APP fast|paced|interrupt|window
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
elif [ "$mode" = window ]; then
    # Windows of many sizes in tmux, a terminal that keeps a scrollback a
    # test can count: the display fits each, redrawn in place, with a long
    # file name in its title; a window too small for it gets a line a block.
    command -v tmux >/dev/null || fail "tmux is not on PATH; tools/setup installs it"
    command -v sox >/dev/null || fail "sox is not on PATH; tools/setup installs it"
    work=$(mktemp -d)
    # A server of its own for each window: kill-server returns before the
    # server is gone, and a new session on the same socket can meet it dying.
    socket=
    trap 'rm -f "$out"; rm -rf "$work"; [ -z "$socket" ] || tmux -L "$socket" kill-server 2>/dev/null || true' EXIT
    song="$work/a song with a long name that fills most of an ordinary window.wav"
    sox -q -n -r 44100 -c 2 -b 16 "$song" synth 5 sine 1000 vol 0.5
    # columns rows bands, and what the window shows
    while read -r columns rows bands shows; do
        rm -f "$work/done"
        socket="sonabar-terminal-test-$$-${columns}x$rows-$bands"
        tmux -L "$socket" new-session -d -x "$columns" -y "$rows" \
            "'$run_win32' '$host' --fast --bands $bands '$song'; touch '$work/done'; sleep 60"
        n=0
        until [ -e "$work/done" ] || [ $n -ge 300 ]; do sleep 0.1; n=$((n + 1)); done
        scrolled=$(tmux -L "$socket" display -p '#{history_size}')
        tmux -L "$socket" capture-pane -p -S - > "$work/screen"
        tmux -L "$socket" kill-server
        case_name="${columns}x$rows, $bands bands"
        if [ "$shows" = bars ]; then
            [ "$scrolled" -eq 0 ] || fail "$case_name: $scrolled lines scrolled off the window"
            [ "$(grep -c '^Sonabar  a song with' "$work/screen")" -eq 1 ] || fail "$case_name: not one title"
            grep -q "4.97 s of 5.00 s" "$work/screen" || fail "$case_name: no last block"
        else
            grep -q "^block 53 " "$work/screen" || fail "$case_name: no line for the last block"
        fi
    done <<CASES
80 24 32 bars
80 24 1024 bars
40 24 32 bars
40 12 16 bars
120 40 32 bars
30 6 32 lines
20 24 32 lines
CASES
elif [ "$mode" = interrupt ]; then
    # Ctrl-C as a user types it, once the display has run for a second: the
    # terminal turns it into the console's control event.
    work=$(mktemp -d)
    status=0
    trap 'rm -f "$out"; rm -rf "$work"' EXIT
    (
        n=0
        until grep -q "of 5.00 s" "$out" || [ $n -ge 200 ]; do sleep 0.1; n=$((n + 1)); done
        sleep 1
        printf '\003'
        n=0
        until grep -q "picture:" "$out" || [ $n -ge 200 ]; do sleep 0.1; n=$((n + 1)); done
    ) | script -qec "stty cols 80 rows 24; '$run_win32' '$host' --png '$work/out.png' --csv '$work/out.csv'" /dev/null > "$out" ||
        status=$?
    [ "$status" -eq 130 ] || fail "exit status $status after Ctrl-C, 130 expected"
    grep -aq "HostApp: interrupted at [0-9.]* s of 5.00 s; the outputs hold what was played" "$out" ||
        fail "no line saying the run was interrupted"
    [ "$(od -An -c -N4 "$work/out.png" | tr -d ' ')" = "211PNG" ] || fail "no picture of what was played"
    # A header of two lines, then a row for each block played: not all 54.
    rows=$(($(wc -l < "$work/out.csv") - 2))
    [ "$rows" -ge 5 ] && [ "$rows" -lt 54 ] || fail "$rows rows in the CSV"
    if ls "$work" | grep -q tmp; then fail "a temporary file is left: $(ls "$work")"; fi
else
    start=$(date +%s)
    script -qec "'$run_win32' '$host' --bands 4" /dev/null > "$out"
    seconds=$(( $(date +%s) - start ))
    # Five seconds of audio; a second's slack for the clock's granularity.
    [ "$seconds" -ge 4 ] || fail "5 seconds of audio shown in $seconds s"
fi
