#!/bin/sh
# The host's live display on a terminal: script(1) gives it a pseudo-terminal.
# Usage: terminal_test.sh RUN_WIN32 HOST_APP fast|paced|interrupt|window|resize|settings|fault CONSOLE_RESIZE
#            CONSOLE_STATE FAULTING_SONABAR
set -eu
run_win32=$1 host=$2 mode=$3 console_resize=$4 console_state=$5 faulting_sonabar=$6
out=$(mktemp)
trap 'rm -f "$out"' EXIT
esc=$(printf '\033')
full_block=$(printf '\342\226\210')

fail() {
    echo "terminal_test: $*" >&2
    exit 1
}

if [ "$mode" = fast ]; then
    script -qec "stty cols 80 rows 24; '$run_win32' '$host' --fast --bands 16" /dev/null > "$out"
    grep -q "demo signal  44100 Hz  16 bands" "$out" || fail "no header naming the band count"
    grep -q "4.97 s of 5.00 s" "$out" || fail "no time of the last block"
    grep -q "$full_block" "$out" || fail "no full-block characters"
    # 23 lines a frame in 24 rows (two of header, 20 of bars, one of scale,
    # and the cursor's row below), redrawn over the last for every block
    # after the first.
    redraws=$(grep -c "${esc}\[23F" "$out" || true)
    [ "$redraws" -eq 107 ] || fail "$redraws redraws in place, 107 expected"
elif [ "$mode" = resize ]; then
    # The window grows while the display plays: the next frame takes the new
    # height. Wine's console keeps the size its terminal had when it started,
    # so console_resize sets the console's window as Windows sets it after a
    # resize, and what the host wrote is read before the terminal draws it.
    script -qec "stty cols 100 rows 40; '$run_win32' '$console_resize' 60x15 2.5 100x40 '$host' --bands 16" \
        /dev/null > "$out"
    # Frames of 14 lines in 15 rows, then of 39 in 40, from the first after the
    # resize on, which clears what lay below the last.
    heights=$(grep -ao "${esc}\[[0-9]*[AF]" "$out" | uniq | tr -d "$esc[AF" | tr '\n' ' ')
    [ "$heights" = "14 39 " ] || fail "frames moved up by $heights lines, 14 and then 39 expected"
    [ "$(grep -ao "${esc}\[J" "$out" | wc -l)" -eq 1 ] || fail "not one clearing after the resize"
    grep -q "4.97 s of 5.00 s" "$out" || fail "no time of the last block"
elif [ "$mode" = settings ]; then
    # The console outlives the program, and the shell and the next program
    # go on using its code page, mode and attributes: the host leaves them as
    # it found them.
    report=$(mktemp)
    trap 'rm -f "$out" "$report"' EXIT
    # What console_state says goes to a file: Wine redraws what reaches the terminal.
    script -qec "'$run_win32' '$console_state' '$host' --fast --bands 4 2>'$report'" /dev/null > "$out"
    before=$(sed -n 's/^before: //p' "$report")
    after=$(sed -n 's/^after: //p' "$report")
    [ -n "$before" ] || fail "console_state said nothing: $(cat "$report")"
    [ "$after" = "$before" ] || fail "the host left the console at $after; it found it at $before"
    grep -q "4.97 s of 5.00 s" "$out" || fail "no time of the last block"
elif [ "$mode" = fault ]; then
    # The plug-in faults while the display plays: the host ends the display
    # as it ends a finished one, leaves the console as it found it, and says
    # what happened in one line on standard error, with status 7.
    report=$(mktemp)
    trap 'rm -f "$out" "$report"' EXIT
    status=0
    script -qec "'$run_win32' '$console_state' '$host' --fast --bands 1 --dll '$faulting_sonabar' 2>'$report'" \
        /dev/null > "$out" || status=$?
    [ "$status" -eq 7 ] || fail "exit status $status after a fault, 7 expected: $(cat "$report")"
    before=$(sed -n 's/^before: //p' "$report")
    after=$(sed -n 's/^after: //p' "$report")
    [ -n "$before" ] || fail "console_state said nothing: $(cat "$report")"
    [ "$after" = "$before" ] || fail "the host left the console at $after; it found it at $before"
    said=$(grep -v '^before: \|^after: ' "$report" | tr -d '\r')
    case "$said" in
    "HostApp: access violation (0xC0000005) at Sonabar.dll+0x"*) ;;
    *) fail "not one line on the fault: $said" ;;
    esac
    [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] || fail "more than the fault's line: $said"
    grep -q "0 Hz " "$out" || fail "no frame drawn before the fault"
    grep -q "${esc}\[0m" "$out" || fail "the display was not ended: its attributes are not reset"
elif [ "$mode" = window ]; then
    # Windows of many sizes in tmux, a terminal that keeps a scrollback a
    # test can count: the display fits each, redrawn in place, with a long
    # file name in its title; a window too small for it gets a line per block.
    command -v tmux >/dev/null || fail "tmux is not on PATH; tools/setup installs it"
    command -v sox >/dev/null || fail "sox is not on PATH; tools/setup installs it"
    work=$(mktemp -d)
    # A server of its own for each window, its socket in the test's folder,
    # not in tmux's shared one: kill-server returns before the server is
    # gone, and a new session on the same socket can meet it dying. The
    # server is stopped before its folder is removed.
    socket=
    trap '[ -z "$socket" ] || tmux -S "$socket" kill-server 2>/dev/null || true; rm -f "$out"; rm -rf "$work"' EXIT
    song="$work/a song with a long name that fills most of an ordinary window.wav"
    sox -q -n -r 44100 -c 2 -b 16 "$song" synth 5 sine 1000 vol 0.5
    # columns rows bands, and what the window shows
    while read -r columns rows bands shows; do
        rm -f "$work/done"
        socket="$work/tmux-${columns}x$rows-$bands"
        tmux -S "$socket" new-session -d -x "$columns" -y "$rows" \
            "'$run_win32' '$host' --fast --bands $bands '$song'; touch '$work/done'; sleep 60"
        n=0
        until [ -e "$work/done" ] || [ $n -ge 300 ]; do sleep 0.1; n=$((n + 1)); done
        scrolled=$(tmux -S "$socket" display -p '#{history_size}')
        tmux -S "$socket" capture-pane -p -S - > "$work/screen"
        tmux -S "$socket" kill-server
        case_name="${columns}x$rows, $bands bands"
        if [ "$shows" = bars ]; then
            [ "$scrolled" -eq 0 ] || fail "$case_name: $scrolled lines scrolled off the window"
            [ "$(grep -c '^Sonabar  a song with' "$work/screen")" -eq 1 ] || fail "$case_name: not one title"
            grep -q "4.97 s of 5.00 s" "$work/screen" || fail "$case_name: no last block"
            # The bars take the rows the window has: the frame fills all but the cursor's.
            title=$(grep -n '^Sonabar  a song with' "$work/screen" | cut -d: -f1)
            scale=$(grep -n '^0 Hz ' "$work/screen" | cut -d: -f1)
            [ "$((scale - title + 1))" -eq "$((rows - 1))" ] ||
                fail "$case_name: a frame of $((scale - title + 1)) lines, $((rows - 1)) expected"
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
    # Ctrl-C as a user types it in tmux, once the display has run for a
    # second: the terminal turns it into the console's control event, and
    # echoes it where the cursor is.
    command -v tmux >/dev/null || fail "tmux is not on PATH; tools/setup installs it"
    work=$(mktemp -d)
    # The server's socket in the test's folder, not in tmux's shared one.
    socket="$work/tmux"
    trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -f "$out"; rm -rf "$work"' EXIT
    # The pane runs sh, whatever the user's login shell, and sh must outlive
    # the Ctrl-C to write the status: dash dies of it unless it has a trap.
    # A trap, not an ignored signal, which the host would inherit.
    tmux -S "$socket" new-session -d -x 80 -y 24 sh -c \
        "trap : INT; '$run_win32' '$host' --png '$work/out.png' --csv '$work/out.csv'; echo \$? > '$work/status'; sleep 60"
    n=0
    until tmux -S "$socket" capture-pane -p | grep -q "of 5.00 s" || [ $n -ge 200 ]; do sleep 0.1; n=$((n + 1)); done
    sleep 1
    tmux -S "$socket" send-keys C-c
    n=0
    until [ -s "$work/status" ] || [ $n -ge 200 ]; do sleep 0.1; n=$((n + 1)); done
    tmux -S "$socket" capture-pane -p -S - > "$out"
    cursor=$(tmux -S "$socket" display -p '#{cursor_x}')
    tmux -S "$socket" kill-server
    status=$(cat "$work/status" 2>/dev/null || echo "none")
    [ "$status" = 130 ] || fail "exit status $status after Ctrl-C, 130 expected"
    # Wine's console wraps the line short of the window's edge.
    grep -q "^HostApp: interrupted at [0-9.]* s of 5.00 s; the outputs hold what" "$out" ||
        fail "no line saying the run was interrupted"
    # Every frame drawn from the start of its lines whatever the echo did, and
    # the cursor on a line of its own once the host is done.
    [ "$(grep -c 'Sonabar  demo signal' "$out")" -eq 1 ] && grep -q '^Sonabar  demo signal  44100 Hz' "$out" ||
        fail "the title is not drawn once from the start of its line: $(grep 'Sonabar' "$out")"
    grep -q '\^C' "$out" && fail "the echo of Ctrl-C is left: $(grep '\^C' "$out")"
    [ "$cursor" -eq 0 ] || fail "the cursor is left in column $cursor"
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
