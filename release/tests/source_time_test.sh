#!/bin/sh
# The time a release's files carry, for each kind of source tree.
#
#   source_time_test.sh SOURCE_TIME_SH SCRATCH_DIR
set -eu
source_time=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
failures=0

# warned WARNING SAID: whether SAID is empty for no WARNING, or is one line
# that holds it.
warned() {
    case "$1" in
        "") [ -z "$2" ] ;;
        *) [ "$(printf '%s\n' "$2" | wc -l)" -eq 1 ] && printf '%s' "$2" | grep -qF -- "$1" ;;
    esac
}

# expect NAME TIME WARNING DIR [VAR=VALUE...]: WARNING is a text the warning
# must hold, or "" for none.
expect() {
    name=$1 want=$2 warning=$3 dir=$4
    shift 4
    got=$(env "$@" sh "$source_time" "$dir" 2>"$scratch/stderr") || got="failed"
    said=$(cat "$scratch/stderr")
    if [ "$got" != "$want" ]; then
        echo "FAIL $name: $got, expected $want"
        failures=$((failures + 1))
    elif ! warned "$warning" "$said"; then
        echo "FAIL $name: warned \"$said\", expected \"$warning\""
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

repo=$scratch/repo
mkdir -p "$repo/src"
git -C "$repo" init -q
echo one > "$repo/src/a.cpp"
touch -d @1600000005 "$repo/src/a.cpp"
git -C "$repo" add src/a.cpp
GIT_COMMITTER_DATE=@1600000001 git -C "$repo" -c user.name=t -c user.email=t@t commit -q -m one

expect "clean checkout: the commit's time" 1600000000 "" "$repo"
expect "SOURCE_DATE_EPOCH before all" 1700000000 "" "$repo" SOURCE_DATE_EPOCH=1700000000
expect "before 1980: 1980" 315532800 "" "$repo" SOURCE_DATE_EPOCH=86400
expect "SOURCE_DATE_EPOCH no number: an error" failed "no time in seconds" "$repo" SOURCE_DATE_EPOCH=yesterday

# Untracked files are not the release's sources.
echo notes > "$repo/notes.txt"
touch -d @1800000000 "$repo/notes.txt"
expect "untracked file: still the commit's time" 1600000000 "" "$repo"
expect "subfolder of a checkout: not a checkout" 1600000004 "not a git checkout" "$repo/src"

echo two > "$repo/src/a.cpp"
touch -d @1650000003 "$repo/src/a.cpp"
expect "uncommitted change: the newest tracked file's time" 1650000002 "uncommitted changes" "$repo"
echo gone > "$repo/src/gone.cpp"
git -C "$repo" add src/gone.cpp
rm "$repo/src/gone.cpp"
expect "a tracked file deleted: no source" 1650000002 "uncommitted changes" "$repo"

empty=$scratch/empty
git init -q "$empty"
echo one > "$empty/a.cpp"
touch -d @1600000009 "$empty/a.cpp"
git -C "$empty" add a.cpp
expect "no commit yet: the newest file's time" 1600000008 "no commit yet" "$empty"

# A copy without git; its build trees are not sources.
copy=$scratch/copy
mkdir -p "$copy/build" "$copy/out"
cp -p "$repo/src/a.cpp" "$copy/"
touch "$copy/build/newer" "$copy/out/CMakeCache.txt" "$copy/out/newer"
expect "no checkout: the newest source's time" 1650000002 "not a git checkout" "$copy"

# The tree of a source archive: the time its SOURCES.txt gives while every
# file is as it lists them.
(cd "$copy" && printf 'Sources: commit 1234\nTime: 1500000000\n\n' > SOURCES.txt && sha256sum a.cpp >> SOURCES.txt)
expect "source archive: its time" 1500000000 "" "$copy"
echo three > "$copy/a.cpp"
touch -d @1650000005 "$copy/a.cpp"
expect "source archive with a changed file: the newest" 1650000004 "changed since its source archive" "$copy"
echo three > "$copy/b.cpp"
touch -d @1400000000 "$copy/b.cpp"
(cd "$copy" && printf 'Sources: commit 1234\nTime: 1500000000\n\n' > SOURCES.txt && sha256sum a.cpp >> SOURCES.txt)
expect "source archive with a file added: the newest" 1650000004 "changed since its source archive" "$copy"

echo "$failures failed"
[ "$failures" -eq 0 ]
