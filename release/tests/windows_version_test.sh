#!/bin/sh
# The oldest Windows each shipped program runs on: its header's OS and
# subsystem versions are the one the release claims for it, every function
# it imports is in WINDOWS_IMPORTS with a version no newer, and the newest
# of them is that version: a program claims no newer Windows than it needs.
#
#   windows_version_test.sh LLVM_READOBJ WINDOWS_IMPORTS PROGRAM=MAJOR.MINOR...
set -eu
readobj=$1 table=$2
shift 2
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

for claim in "$@"; do
    program=${claim%=*} version=${claim##*=}
    name=$(basename "$program")
    headers=$("$readobj" --file-headers "$program")
    for field in OperatingSystem Subsystem; do
        said=$(echo "$headers" | awk -v field="$field" '
            $1 == "Major" field "Version:" { major = $2 }
            $1 == "Minor" field "Version:" { minor = $2 }
            END { print major "." minor }')
        [ "$said" = "$version" ] || fail "$name: its header's $field version is $said, not $version"
    done
    # Each import, looked up in the table: unknown, or newer than claimed;
    # then the newest of them, which must be the claim.
    imports=$("$readobj" --coff-imports "$program" | awk '/Name:/ { module = $2 } /Symbol:/ { print module, $2 }')
    problems=$(echo "$imports" |
        awk -v claimed="$version" -v name="$name" -v table="$table" '
            FNR == NR { if ($1 !~ /^#/ && NF == 3) oldest[$1 " " $2] = $3; next }
            !($0 in oldest) { print "FAIL: " name " imports " $0 ", which " table " does not list"; next }
            oldest[$0] + 0 > claimed + 0 { print "FAIL: " name " imports " $0 ", new in " oldest[$0] ", not " claimed }
            oldest[$0] + 0 > newest + 0 { newest = oldest[$0] }
            END {
                if (newest != "" && newest + 0 < claimed + 0)
                    print "FAIL: " name " claims Windows " claimed ", but its newest import needs only " newest
            }
        ' "$table" -)
    if [ -n "$problems" ]; then
        echo "$problems"
        status=1
    else
        echo "ok: $name: Windows $version, the newest that its $(echo "$imports" | wc -l) imports need"
    fi
done
exit $status
