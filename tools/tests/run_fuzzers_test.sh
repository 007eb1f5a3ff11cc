#!/bin/sh
# Runs the real tools/run-fuzzers on stand-ins of libFuzzer programs
# (standin/fuzzer): every fuzzer's workers run side by side, the summary adds
# up their executions, new inputs and crash inputs, a crash fails the run, so
# does a worker that ended without its final figures, a stop ends every
# worker and still reports, and a count that is no count is refused. Its
# paths hold a blank (tool_checks.sh).
#
#   run_fuzzers_test.sh PATH_OF_TOOLS_RUN_FUZZERS
set -u
run_fuzzers=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tool_checks.sh"

# A list of one fuzzer for each behaviour named, all of them the stand-in.
make_list() {
    : > "$work/fuzzers.tsv"
    for behaviour; do
        mkdir -p "$work/seeds-$behaviour"
        rm -rf "$work/found-$behaviour"
        echo "$behaviour" > "$work/seeds-$behaviour/behaviour"
        printf '%s\t%s\t%s\t%s\t%s\n' "$behaviour" "$here/standin/fuzzer" "$work/seeds-$behaviour" \
            "$work/found-$behaviour" "$work/$behaviour-" >> "$work/fuzzers.tsv"
    done
    rm -rf "$work/workers"
    mkdir "$work/workers"
}

# The summary's line of a fuzzer: name, executions, new inputs, crashes.
expect_line() {
    grep -Eq "^$1 +$2 +$3 +$4\$" "$work/out" || fail "no line '$*' in:
$(cat "$work/out")"
}

# run_list WORKERS STATUS ARGUMENT...: run-fuzzers with its ARGUMENTs on the
# list, $STANDIN_WORKERS being WORKERS, its output in $work/out; it must end
# with STATUS.
run_list() {
    workers=$1 expected=$2
    shift 2
    STANDIN_WORKERS=$workers sh "$run_fuzzers" "$@" "$work/fuzzers.tsv" > "$work/out" 2>&1
    status=$?
    [ "$status" -eq "$expected" ] || fail "$*: exit status $status, not $expected"
}

export STANDIN_WORKERS_DIR="$work/workers"

case_name="a bounded run with a crash"
make_list count crash
run_list 4 1 --runs=10 --jobs=4
expect_line count 10 2 0
expect_line crash 6 2 2
[ "$(grep -c "crash input: $work/crash-crash-[0-9]*\$" "$work/out")" -eq 2 ] || fail "not both crash inputs named"
[ "$(grep -c "report in: .*/logs/crash-[12].log\$" "$work/out")" -eq 2 ] || fail "not both reports' logs named"
! grep -q "without its final figures" "$work/out" || fail "a worker did not start beside the others"

case_name="crash inputs of an earlier run"
# The last case's two are left, older than this run; a crash input of the
# other fuzzer's too.
touch "$work/count-crash-earlier"
touch -d @315532800 "$work"/*-crash-*
make_list count crash
run_list 4 1 --runs=10 --jobs=4
expect_line count 10 2 0
expect_line crash 6 2 2
[ "$(grep -c "crash input: " "$work/out")" -eq 2 ] || fail "not this run's two crash inputs alone named:
$(cat "$work/out")"
rm -f "$work"/*-crash-*

case_name="a run without a crash"
make_list count
run_list 3 0 --runs=7 --jobs=3
# Each of the three makes 3, so that the three make at least 7.
expect_line count 9 3 0

case_name="workers that end without their final figures"
make_list vanishing
run_list 2 1 --runs=10 --jobs=2
# Their executions from their last progress lines.
expect_line vanishing 10 2 0
[ "$(grep -c "^a worker ended without its final figures: $work/logs/vanishing-[12].log\$" "$work/out")" -eq 2 ] ||
    fail "not both workers' logs named:
$(cat "$work/out")"

case_name="a stop"
make_list endless
STANDIN_WORKERS=2 sh "$run_fuzzers" --seconds=600 --jobs=2 "$work/fuzzers.tsv" > "$work/out" 2>&1 &
runner=$!
waited=0
while [ "$(ls "$work/workers" | wc -l)" -lt 2 ] && [ "$waited" -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
sleep 0.5
# Should the stop not reach the workers, they end in 10 s all the same.
(sleep 10; kill -TERM $(ls "$work/workers")) </dev/null >/dev/null 2>&1 &
watchdog=$!
stopped_at=$(date +%s)
kill -TERM "$runner"
wait "$runner"
status=$?
[ $(($(date +%s) - stopped_at)) -le 5 ] || fail "the workers did not stop at once"
kill "$watchdog" 2>/dev/null
[ "$status" -eq 130 ] || fail "exit status $status, not 130"
grep -q '^stopped after' "$work/out" || fail "no word of the stop"
expect_line endless '[1-9][0-9]*' 2 0
for pid in $(ls "$work/workers"); do
    ! kill -0 "$pid" 2>/dev/null || fail "worker $pid still running"
done

case_name="counts that are none"
make_list count
for arg in --runs=0 --seconds=ten --jobs=-1; do
    run_list 1 2 "$arg"
    [ ! -e "$work/found-count" ] || fail "$arg: a worker ran"
done

finish "run-fuzzers: side by side, one summary, crashes and stops reported"
