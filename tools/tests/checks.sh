# What the script tests here share, sourced by each: a scratch folder $work
# removed at the end, and failures counted, each named by its case.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
case_name=

fail() {
    echo "FAIL: $case_name: $*"
    failures=$((failures + 1))
}

# The last word of a test: what held, when everything did, and the status.
finish() {
    [ "$failures" -eq 0 ] && echo "$1"
    [ "$failures" -eq 0 ]
}
