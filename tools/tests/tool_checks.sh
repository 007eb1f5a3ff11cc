# What the script tests here share, sourced by each: a scratch folder $work
# removed at the end, with a blank in its path as a user's may have,
# failures counted, each named by its case, and a check of what a stand-in
# recorded.
work_root=$(mktemp -d)
trap 'rm -rf "$work_root"' EXIT
work="$work_root/scratch folder"
mkdir "$work"
failures=0
case_name=

fail() {
    echo "FAIL: $case_name: $*"
    failures=$((failures + 1))
}

# expect_lines WHAT FILE LINE...: FILE holds the LINEs, WHAT being what
# it records.
expect_lines() {
    what=$1 file=$2
    shift 2
    expected=$(printf '%s\n' "$@")
    [ "$(cat "$file")" = "$expected" ] || fail "$what:
$(cat "$file")
expected:
$expected"
}

# The last word of a test: what held, when everything did, and the status.
finish() {
    [ "$failures" -eq 0 ] && echo "$1"
    [ "$failures" -eq 0 ]
}
