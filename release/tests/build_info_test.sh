#!/bin/sh
# The sources line of BUILDINFO.txt for each kind of source tree, the
# version label, the source archive by its name and checksum, each tool named by the version
# it gives of itself, and every line within 79 columns.
#
#   build_info_test.sh BUILD_INFO_SH SCRATCH_DIR
set -eu
build_info=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/tools"
trap 'rm -rf "$scratch"' EXIT
failures=0

# Stand-ins that say which tool they are, one at more length than a line
# holds, and a compiler that preprocesses mingw-w64's version to 10.0.0.
for tool in clang lld; do
    printf '#!/bin/sh\necho "%s version 1.2.3"\necho second line\n' $tool > "$scratch/tools/$tool"
done
printf '#!/bin/sh\necho "GNU ld (GNU Binutils for a distribution with a long name) 2.40.0.20230214 and more"\n' \
    > "$scratch/tools/ld"
printf '#!/bin/sh\ncase "$1" in --version) echo "g++ version 4.5.6" ;; *) echo "10 . 0 . 0" ;; esac\n' \
    > "$scratch/tools/cxx"
chmod +x "$scratch/tools/"*
export CLANG=$scratch/tools/clang LLD=$scratch/tools/lld CXX=$scratch/tools/cxx LD=$scratch/tools/ld

# A label as long as a pre-release of changed sources has.
label=9.8.7-dev.1234+g0123456789ab.dirty
echo archive > "$scratch/Sonabar-$label-src.zip"
archive_sum=$(sha256sum "$scratch/Sonabar-$label-src.zip" | cut -d ' ' -f 1)

# expect NAME DIR TEXT: BUILDINFO.txt of DIR holds the line TEXT, once the
# lines that carry on a field are joined to it.
expect() {
    info=$(sh "$build_info" "$label" "$2" "$scratch/Sonabar-$label-src.zip" 2>&1) || info="failed: $info"
    if printf '%s\n' "$info" | awk 'length > 79 { print "too long: " $0 }' | grep .; then
        failures=$((failures + 1))
    fi
    if printf '%s\n' "$info" | awk '/^              / { sub(/^ +/, ""); line = line " " $0; next }
        NR > 1 { print line } { line = $0 } END { print line }' | grep -qxF -- "$3"; then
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

expect "the title" "$repo" "Sonabar for 32-bit Windows: how this archive was built"
expect "the version label" "$repo" "Version:      $label"
expect "the source archive and its checksum" "$repo" "Source zip:   Sonabar-$label-src.zip, SHA-256 $archive_sum"
expect "the DLL's tools, first lines only" "$repo" "Sonabar.dll:  clang version 1.2.3 lld version 1.2.3"
expect "the check tool's tools" "$repo" \
    "check\\:       g++ version 4.5.6 GNU ld (GNU Binutils for a distribution with a long name) 2.40.0.20230214 and more"
expect "mingw-w64's version" "$repo" \
    "Both:         mingw-w64 10.0.0 headers and import libraries; check\\ also carries its runtime (see THIRD-PARTY-NOTICES.txt)"

# The tree of a source archive: the sources its SOURCES.txt names while
# every file is as it lists them.
unpacked=$scratch/unpacked
mkdir -p "$unpacked/src"
echo one > "$unpacked/src/a.cpp"
(cd "$unpacked" && printf 'Sources: commit 1234, with changes that were not committed\nTime: 1\n\n' > SOURCES.txt &&
    sha256sum src/a.cpp >> SOURCES.txt)
expect "source archive: its sources" "$unpacked" "Sources:      commit 1234, with changes that were not committed"
echo two > "$unpacked/src/a.cpp"
expect "source archive, changed: said" "$unpacked" \
    "Sources:      not a git checkout: the source archive of commit 1234, with changes that were not committed, changed since"

echo "$failures failed"
[ "$failures" -eq 0 ]
