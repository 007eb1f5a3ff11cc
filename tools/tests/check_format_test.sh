#!/bin/sh
# tools/check-format on this tree, and on a small tree of one source laid
# out as .clang-format says and one that is not.
#
#   check_format_test.sh CHECK_FORMAT SOURCE_DIR
set -u
check=$1 source=$2
. "$(dirname "$0")/tool_checks.sh"

case_name="this tree"
"$check" "$source" > "$work/out" 2>&1 || fail "$(cat "$work/out")"

tree=$work/tree
mkdir -p "$tree/lib"
cp "$source/.clang-format" "$tree/"
printf 'int Half(int n)\n{\n    return n / 2;\n}\n' > "$tree/lib/half.c"
printf 'int Twice(int n) { return n*2; }\n' > "$tree/lib/twice.cpp"
printf 'not C at all {\n' > "$tree/lib/notes.txt"

case_name="a source laid out otherwise"
if "$check" "$tree" > "$work/out" 2>&1; then
    fail "passed"
else
    expect_lines "its complaint" "$work/out" \
        "lib/twice.cpp: not laid out as .clang-format says; clang-format-14 -i 'lib/twice.cpp'"
fi

case_name="the same source laid out"
printf 'int Twice(int n)\n{\n    return n * 2;\n}\n' > "$tree/lib/twice.cpp"
"$check" "$tree" > "$work/out" 2>&1 || fail "$(cat "$work/out")"

case_name="no clang-format"
if CLANG_FORMAT=no-such-clang-format "$check" "$tree" > "$work/out" 2>&1; then
    fail "passed"
else
    expect_lines "its complaint" "$work/out" "check-format: no-such-clang-format is not on PATH; tools/setup installs it"
fi

finish "check_format_test: every case held"
