#!/bin/sh
# Runs the real tools/wine-server with stand-ins for wineserver and wine first
# on PATH: both act on the prefix and server folder of the environment, stop
# waits for the server, nothing of the environment is printed, and without
# WINEPREFIX or TMPDIR it refuses before Wine could act on the user's own
# prefix.
#
#   wine_server_test.sh PATH_OF_TOOLS_WINE_SERVER
set -u
wine_server=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tool_checks.sh"
export STANDIN="$work"
prefix="$work/prefix" server_folder="$work/tmp"
mkdir -p "$prefix"
touch "$prefix/system.reg"

# run_server ACTION [ENV_OPTION...]: wine-server ACTION with the prefix and
# server folder in its environment, less what the env ENV_OPTIONs take; its
# status in $status and its output in $work/out.
run_server() {
    action=$1
    shift
    : > "$work/calls"
    PATH="$here/standin:$PATH" WINEPREFIX="$prefix" TMPDIR="$server_folder" env "$@" \
        sh "$wine_server" "$action" > "$work/out" 2>&1
    status=$?
}

expect_quiet_success() {
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/out")"
    [ ! -s "$work/out" ] || fail "it printed: $(cat "$work/out")"
}

env="(WINEPREFIX=$prefix TMPDIR=$server_folder)"

case_name="start"
run_server start
expect_quiet_success
expect_lines "the calls" "$work/calls" "wineserver -p60 $env" wineboot --init
[ -d "$server_folder" ] || fail "no folder for the server's socket"

case_name="stop"
run_server stop
expect_quiet_success
expect_lines "the calls" "$work/calls" "wineserver -k $env" "wineserver -w $env"

case_name="stop with no server running"
touch "$work/no_server"
run_server stop
expect_quiet_success
expect_lines "the calls" "$work/calls" "wineserver -k $env" "wineserver -w $env"

# The server of a new prefix needs its folder.
case_name="start on a new prefix"
prefix="$work/new prefix"
env="(WINEPREFIX=$prefix TMPDIR=$server_folder)"
run_server start
expect_quiet_success
[ "$(head -n 1 "$work/calls")" = "wineserver -p60 $env" ] && ! grep -q "no folder" "$work/calls" ||
    fail "the server did not start: $(cat "$work/calls")"
[ -d "$prefix" ] || fail "no folder for the prefix"

for unset in WINEPREFIX TMPDIR; do
    for action in start stop; do
        case_name="$action without $unset"
        run_server "$action" -u "$unset"
        [ "$status" -eq 2 ] || fail "exit status $status, 2 expected"
        [ ! -s "$work/calls" ] || fail "Wine was called: $(cat "$work/calls")"
        grep -q "WINEPREFIX and TMPDIR must be set" "$work/out" || fail "it said: $(cat "$work/out")"
    done
done

finish "wine-server: the prefix and server folder of the environment, or none"
