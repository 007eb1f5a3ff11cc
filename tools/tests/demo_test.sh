#!/bin/sh
# Runs the real tools/demo with a stand-in for wine first on PATH and checks
# which sound file it hands the reference host: a relative name taken from
# where the user typed the command, and a name Windows cannot hold passed
# through a link to the very file.
#
#   demo_test.sh PATH_OF_TOOLS_DEMO
set -u
demo=$1
here=$(cd "$(dirname "$0")" && pwd)
clone=$(cd "$(dirname "$demo")/.." && pwd)
. "$here/tool_checks.sh"
export STANDIN="$work" WINEPREFIX="$work/prefix"
mkdir -p "$WINEPREFIX" "$work/user dir"
touch "$WINEPREFIX/system.reg"
host="$clone/build/win32/bin/HostApp.exe"
picture="$clone/build/win32/demo.png"

# The arguments wine was given, one per line.
run_demo() {
    : > "$work/calls"
    PATH="$here/standin:$PATH" sh "$demo" "$work/user dir" "$@" || echo "demo failed: $?" >> "$work/calls"
}

expect_arguments() {
    expect_lines "wine got" "$work/calls" "$@"
}

case_name="built-in signal"
run_demo ""
expect_arguments "$host" --png "$picture"

# Names Windows can hold go as they are, relative ones from the user's directory.
for name in "song.wav" "my song.wav" "it's.wav" "çanção ñ.wav" "-a.wav" "sub/dir/x.wav"; do
    case_name=$name
    run_demo "$name"
    expect_arguments "$host" --png "$picture" "$work/user dir/$name"
done
case_name="absolute path"
run_demo "/srv/sound/a b.wav"
expect_arguments "$host" --png "$picture" "/srv/sound/a b.wav"

# The others through a link named without the characters, to the same file.
for name in 'a "quoted" song.wav' 'what?.wav' 'a:b|c*.wav' 'back\slash.wav'; do
    case_name=$name
    touch "$work/user dir/$name"
    run_demo "$name"
    link=$(tail -n 1 "$work/calls")
    windows_name=$(basename "$link")
    case "$windows_name" in
    *[\"*:\<\>?\\\|]*) fail "the link's name $windows_name" ;;
    esac
    [ "$link" -ef "$work/user dir/$name" ] || fail "$link is not the file"
done

finish "demo: every file name handed over as expected"
