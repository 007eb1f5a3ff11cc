#!/bin/sh
# Runs the real tools/build-twice, in a small tree of its own, with a
# stand-in for make first on PATH, and checks how it runs the two builds
# (the JOBS it was given, none of its caller's make flags), what the first
# copy holds of a checkout with changes, that the copy has the history its
# version label counts, and that it names each released file, and each
# file in an archive, that differs.
#
#   build_twice_test.sh PATH_OF_TOOLS_BUILD_TWICE
set -u
build_twice=$1
here=$(cd "$(dirname "$0")" && pwd)
clone=$(cd "$(dirname "$build_twice")/.." && pwd)
. "$here/tool_checks.sh"
export STANDIN="$work"

# The tree build-twice copies: its script, what it runs and sources, one
# source, and a release two commits back, which its label counts from.
tree=$work/tree
mkdir -p "$tree/tools" "$tree/release"
cp "$build_twice" "$tree/tools/build-twice"
cp "$clone/release/source_tree.sh" "$clone/release/version_label.sh" "$clone/release/released.sh" "$tree/release/"
printf 'project(Sonabar VERSION 9.0.0 LANGUAGES C CXX)\n' > "$tree/CMakeLists.txt"
printf '## [8.0.0] - 2026-01-01\n' > "$tree/CHANGELOG.md"
printf '# The releases.\n' > "$tree/release/released.txt"
echo one > "$tree/notes.c"
git init -q "$tree"
commit() { git -C "$tree" -c user.name=t -c user.email=t@t commit -q -m "$1"; }
git -C "$tree" add .
commit "Release 8.0.0"
printf '\nVersion: 8.0.0\nCommit: %s\n' "$(git -C "$tree" rev-parse HEAD)" >> "$tree/release/released.txt"
git -C "$tree" add .
commit "Record 8.0.0"
echo two > "$tree/notes.c"
git -C "$tree" add .
commit two

# run_build_twice CASE [VAR=VALUE...]: build-twice into a scratch folder of
# the case's own, with a make that a caller ran with -j 15.
run_build_twice() {
    case_name=$1
    shift
    scratch=$work/scratch-$(echo "$case_name" | tr -c 'a-z0-9\n' -)
    : > "$work/calls"
    env "$@" MAKEFLAGS="-j15 --jobserver-auth=3,4" PATH="$here/standin:$PATH" \
        sh "$tree/tools/build-twice" "$scratch" > "$work/out" 2>&1
    status=$?
}

expect_status() {
    [ "$status" -eq "$1" ] || fail "exit status $status, not $1: $(cat "$work/out")"
}

expect_said() {
    grep -qxF -- "$1" "$work/out" || fail "no line \"$1\" in: $(cat "$work/out")"
}

expect_calls() {
    expect_lines "make was called" "$work/calls" "$@"
}

run_build_twice "four jobs" JOBS=4
expect_status 0
expect_calls "make dist JOBS=4 (MAKEFLAGS=)" "make dist JOBS=4 (MAKEFLAGS=)"
expect_said "same: Sonabar-9-program.zip ($(wc -c < "$scratch/a/build/dist/Sonabar-9-program.zip") bytes)"
expect_said "same: 2 files in Sonabar-9-program.zip"
expect_said "same: SHA256SUMS ($(wc -c < "$scratch/a/build/dist/SHA256SUMS") bytes)"
label=$(sh "$tree/release/version_label.sh" "$tree")
[ "$label" = "9.0.0-dev.2+g$(git -C "$tree" rev-parse HEAD | cut -c 1-12)" ] || fail "the tree's label: $label"
[ "$(sh "$scratch/a/release/version_label.sh" "$scratch/a")" = "$label" ] || fail "the copy's label is not $label"

run_build_twice "every core when JOBS is not set" -u JOBS
expect_status 0
expect_calls "make dist JOBS=$(nproc) (MAKEFLAGS=)" "make dist JOBS=$(nproc) (MAKEFLAGS=)"
run_build_twice "every core when JOBS is empty" JOBS=
expect_calls "make dist JOBS=$(nproc) (MAKEFLAGS=)" "make dist JOBS=$(nproc) (MAKEFLAGS=)"

for jobs in 0 x -1; do
    run_build_twice "JOBS=$jobs" JOBS="$jobs"
    expect_status 2
    expect_calls
done

# The checkout's uncommitted changes, a new file added to git among them,
# are in both trees; a file git does not track is in neither.
echo three > "$tree/notes.c"
echo new > "$tree/added.c"
git -C "$tree" add added.c
echo mine > "$tree/untracked.txt"
run_build_twice "uncommitted changes" JOBS=1
expect_status 0
for copy in a from-the-source-archive; do
    [ "$(cat "$scratch/$copy/notes.c")" = three ] || fail "$copy has not the changed notes.c"
    [ -f "$scratch/$copy/added.c" ] || fail "$copy has not the added file"
    [ ! -e "$scratch/$copy/untracked.txt" ] || fail "$copy has the untracked file"
done
[ -z "$(git -C "$scratch/a" status --porcelain --untracked-files=no)" ] &&
    fail "the first copy is no checkout with changes"

# A tree that is no checkout, such as an unpacked source archive: every
# file but the build's, SOURCES.txt too.
plain=$work/plain
mkdir -p "$plain/build"
(cd "$tree" && tar --exclude=./.git -cf - .) | tar -C "$plain" -xf -
echo listed > "$plain/SOURCES.txt"
echo output > "$plain/build/output"
case_name="no checkout"
: > "$work/calls"
PATH="$here/standin:$PATH" JOBS=1 sh "$plain/tools/build-twice" "$work/scratch-plain" > "$work/out" 2>&1
status=$?
expect_status 0
for file in SOURCES.txt notes.c added.c untracked.txt; do
    cmp -s "$plain/$file" "$work/scratch-plain/a/$file" || fail "the copy has not $file"
done
[ ! -e "$work/scratch-plain/a/build/output" ] || fail "the copy has the build's output"

touch "$work/differs"
run_build_twice "a program that differs" JOBS=2
rm "$work/differs"
expect_status 1
expect_said "build-twice: differs: Sonabar-9-program.zip"
expect_said "build-twice: differs: Sonabar-9-program.zip: check/HostApp.exe"
expect_said "same: 1 files in Sonabar-9-program.zip"
expect_said "build-twice: differs: SHA256SUMS"
expect_said "same: Sonabar-9-src.zip ($(wc -c < "$scratch/a/build/dist/Sonabar-9-src.zip") bytes)"

case_name="someone else's folder"
mkdir -p "$work/theirs"
echo keep > "$work/theirs/file"
PATH="$here/standin:$PATH" JOBS=1 sh "$tree/tools/build-twice" "$work/theirs" > "$work/out" 2>&1
status=$?
expect_status 2
[ "$(cat "$work/theirs/file")" = keep ] || fail "the folder was emptied"

finish "build-twice: the given jobs, the tree's sources, each file that differs named"
