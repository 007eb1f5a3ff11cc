#!/bin/sh
# The sources line of BUILDINFO.txt for each kind of source tree, and each
# tool named by the version it gives of itself.
#
#   build_info_test.sh BUILD_INFO_SH SCRATCH_DIR
set -eu
build_info=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/tools"
failures=0

# Stand-ins that say which tool they are, and a compiler that preprocesses
# mingw-w64's version to 10.0.0.
for tool in clang lld ld; do
    printf '#!/bin/sh\necho "%s version 1.2.3"\necho second line\n' $tool > "$scratch/tools/$tool"
done
printf '#!/bin/sh\ncase "$1" in --version) echo "g++ version 4.5.6" ;; *) echo "10 . 0 . 0" ;; esac\n' \
    > "$scratch/tools/cxx"
chmod +x "$scratch/tools/"*
export CLANG=$scratch/tools/clang LLD=$scratch/tools/lld CXX=$scratch/tools/cxx LD=$scratch/tools/ld

# expect NAME DIR TEXT: BUILDINFO.txt of DIR holds the line TEXT.
expect() {
    info=$(sh "$build_info" 9.8.7 "$2" 2>&1) || info="failed: $info"
    if printf '%s\n' "$info" | grep -qxF -- "$3"; then
        echo "ok   $1"
    else
        echo "FAIL $1: no line \"$3\" in:"
        printf '%s\n' "$info"
        failures=$((failures + 1))
    fi
}

repo=$scratch/repo
mkdir -p "$repo/src"
git -C "$repo" init -q
expect "checkout without a commit" "$repo" "Sources:      a git checkout with no commit yet"

echo one > "$repo/src/a.cpp"
git -C "$repo" add src/a.cpp
git -C "$repo" -c user.name=t -c user.email=t@t commit -q -m one
commit=$(git -C "$repo" rev-parse HEAD)
expect "clean checkout: its commit" "$repo" "Sources:      commit $commit"
echo notes > "$repo/notes.txt"
expect "untracked file: still the commit alone" "$repo" "Sources:      commit $commit"
expect "subfolder of a checkout: not a checkout" "$repo/src" "Sources:      not a git checkout, so of no known commit"
echo two > "$repo/src/a.cpp"
expect "uncommitted change: said" "$repo" "Sources:      commit $commit, with changes that were not committed"

expect "the title names the version" "$repo" "Sonabar 9.8.7 for 32-bit Windows: how this archive was built"
expect "the DLL's tools, first lines only" "$repo" "Sonabar.dll:  clang version 1.2.3; lld version 1.2.3"
expect "the check tool's tools" "$repo" "check\\:       g++ version 4.5.6; ld version 1.2.3"
expect "mingw-w64's version" "$repo" "Both:         mingw-w64 10.0.0 headers and import libraries; check\\ also"

echo "$failures failed"
[ "$failures" -eq 0 ]
