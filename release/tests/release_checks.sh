# What the release's checks share, sourced by each: a failure said and
# kept in $status, and a comparison that says how it went.
status=0

fail() {
    echo "FAIL: $*"
    status=1
}

# same WHAT GOT EXPECTED
same() {
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        fail "$1: \"$2\", expected \"$3\""
    fi
}
