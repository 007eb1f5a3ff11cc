#!/bin/sh
# WINDOWS_IMPORTS against mingw-w64's headers, which declare each system
# function only for the Windows versions that have it: asked for any
# version of the table, they declare exactly the functions the table gives
# that version or an older one. The C runtime's functions (msvcrt.dll) are
# not versioned so and are left out.
#
#   windows_imports_test.sh CC WINDOWS_IMPORTS SCRATCH_DIR
# with CC the C compiler of the Windows toolchain.
set -eu
cc=$1 table=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
status=0

awk '$1 !~ /^#/ && NF == 3 && $1 != "msvcrt.dll" { print $2, $3 }' "$table" > "$scratch/functions"
{
    echo '#include <windows.h>'
    awk '{ print "void *p_" $1 " = (void *)&" $1 ";" }' "$scratch/functions"
} > "$scratch/imports.c"

for version in $(awk '{ print $2 }' "$scratch/functions" | sort -u); do
    hex=$(printf '0x%02x%02x' "${version%.*}" "${version#*.}")
    LC_ALL=C "$cc" -D_WIN32_WINNT="$hex" -DWINVER="$hex" -fsyntax-only "$scratch/imports.c" \
        > "$scratch/said" 2>&1 || true
    if grep ': error: ' "$scratch/said" | grep -v "' undeclared here" | head -n 3 | grep .; then
        echo "FAIL: for Windows $version the headers give other errors than undeclared functions"
        status=1
    fi
    grep -o "'[A-Za-z0-9_]*' undeclared here" "$scratch/said" | cut -d "'" -f 2 | sort -u > "$scratch/undeclared"
    problems=$(awk -v asked="$version" '
        FNR == NR { undeclared[$1] = 1; next }
        ($2 + 0 <= asked + 0) && ($1 in undeclared) {
            print "FAIL: " $1 ": the table says Windows " $2 ", but the headers for " asked " do not declare it"
        }
        ($2 + 0 > asked + 0) && !($1 in undeclared) {
            print "FAIL: " $1 ": the table says Windows " $2 ", but the headers declare it for " asked " already"
        }' "$scratch/undeclared" "$scratch/functions")
    if [ -n "$problems" ]; then
        echo "$problems"
        status=1
    else
        echo "ok: for Windows $version the headers declare the $(awk -v v="$version" '$2 + 0 <= v + 0' "$scratch/functions" | wc -l) functions the table gives it"
    fi
done
exit $status
