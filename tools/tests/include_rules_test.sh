#!/bin/sh
# tools/include-rules on this tree, on small trees that break each kind of
# rule once, and on the rules it prints.
#
#   include_rules_test.sh INCLUDE_RULES SOURCE_DIR
set -u
rules=$1 source=$2
. "$(dirname "$0")/tool_checks.sh"

case_name="this tree"
"$rules" "$source" > "$work/out" 2>&1 || fail "$(cat "$work/out")"

# refused FILE LINE EXPECTED: a tree of FILE holding LINE is refused with
# EXPECTED.
refused() {
    case_name=$1
    rm -rf "$work/tree"
    mkdir -p "$work/tree/$(dirname "$1")"
    printf '%s\n' "$2" > "$work/tree/$1"
    if "$rules" "$work/tree" > "$work/out" 2>&1; then
        fail "passed"
    else
        expect_lines "its complaint" "$work/out" "$3" "$hint"
    fi
}
hint="tools/include-rules --rules prints the rules."

refused sonabar/spectrum/x.cpp '#include "spectrum_math.h"' \
    'sonabar/spectrum/x.cpp: "spectrum_math.h" does not name its path from the root'
refused sonabar/spectrum/x.cpp '#include "testing/plain_model/plain_model.h"' \
    'sonabar/spectrum/x.cpp: may not include "testing/plain_model/plain_model.h"'
refused examples/x.c '#include "sonabar/spectrum/spectrum_math.h"' \
    'examples/x.c: "sonabar/spectrum/spectrum_math.h" is not a public header named by its file name alone'
refused examples/x.c '#include "sonabar/include/get_fft_sp.h"' \
    'examples/x.c: "sonabar/include/get_fft_sp.h" is not a public header named by its file name alone'
refused examples/x.c '#include "spectrum_math.h"' \
    'examples/x.c: "spectrum_math.h" is not a public header named by its file name alone'
refused examples/tests/x.cpp '#include "get_fft_sp.h"' \
    'examples/tests/x.cpp: "get_fft_sp.h" does not name its path from the root'
refused examples/tests/x.cpp '#include "sonabar/process_block.h"' \
    'examples/tests/x.cpp: may not include "sonabar/process_block.h"'
refused reference_host/tonewerk/x.cpp '#include "sonabar/spectrum/spectrum_math.h"' \
    'reference_host/tonewerk/x.cpp: may not include "sonabar/spectrum/spectrum_math.h"'
refused reference_host/host_app/sound/tests/x.cpp '  #  include "sonabar/process_block.h"' \
    'reference_host/host_app/sound/tests/x.cpp: may not include "sonabar/process_block.h"'
refused testing/plain_dft/x.cpp '#include "reference_host/tonewerk/real_fft.h"' \
    'testing/plain_dft/x.cpp: may not include "reference_host/tonewerk/real_fft.h"'
refused sonabar/tests/x.cpp '#include "reference_host/tonewerk/tonewerk_fft.h"' \
    'sonabar/tests/x.cpp: may not include "reference_host/tonewerk/tonewerk_fft.h"'

# A call without a tree, or with an unknown option, says how to call it.
for args in "" "-x" "--rules extra"; do
    case_name="called with \"$args\""
    if "$rules" $args > "$work/out" 2>&1; then
        fail "passed"
    else
        expect_lines "its complaint" "$work/out" "usage: $rules SOURCE_DIR | --rules"
    fi
done

# The rules it prints are the rules it applies: for each printed line, a
# file that the line's pattern matches may include a header under each of
# the line's paths, and no header elsewhere unless the line allows any.
"$rules" --rules > "$work/rules" 2>&1 || fail "--rules: $(cat "$work/rules")"
grep '^[a-z_]*/[^ ]*  ' "$work/rules" > "$work/table" || true
[ "$(wc -l < "$work/table")" -ge 9 ] || fail "--rules printed too few rules:
$(cat "$work/rules")"
while read -r pattern roots; do
    file=$(printf '%s' "$pattern" | sed -e 's/\*$/x.cpp/' -e 's/\*/x/g')
    [ "$roots" != "any header" ] || roots=elsewhere/
    for root in $roots; do
        case_name="--rules: $pattern, a header under $root"
        rm -rf "$work/tree"
        mkdir -p "$work/tree/$(dirname "$file")"
        printf '#include "%s"\n' "${root}x.h" > "$work/tree/$file"
        "$rules" "$work/tree" > "$work/out" 2>&1 || fail "$(cat "$work/out")"
    done
    [ "$roots" != elsewhere/ ] || continue
    case_name="--rules: $pattern, a header elsewhere"
    printf '#include "elsewhere/x.h"\n' > "$work/tree/$file"
    if "$rules" "$work/tree" > "$work/out" 2>&1; then
        fail "passed"
    fi
done < "$work/table"

finish "every include names its path and keeps to its folder's rule"
