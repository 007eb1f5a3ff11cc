# What the shell tests of HostApp.exe share, sourced by each once it has
# shifted this file's path off its arguments, RUN_WIN32 HOST_APP
# WORK_DIRECTORY (cmake/tests.cmake, host_app_shell_test): $run_win32,
# $host and $work; sox, which makes their sound files; the work directory,
# emptied first and removed however the test ends; and failures counted,
# each named by $name, the case.
run_win32=$1 host=$2 work=$3
test_name=$(basename "$0" .sh)
command -v sox >/dev/null || { echo "$test_name: sox is not on PATH; tools/setup installs it" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
failures=0
name=

fail() {
    printf 'FAIL: %s: %s\n' "$name" "$*"
    failures=$((failures + 1))
}

# finish TEXT: TEXT when every case held; the test's status.
finish() {
    [ "$failures" -eq 0 ] && echo "$test_name: $1"
    [ "$failures" -eq 0 ]
}
