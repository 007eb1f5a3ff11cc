#!/bin/sh
# Runs the real tools/release in a small repository of its own, with a
# stand-in for make first on PATH that packs fake release files named by
# the tree's version label and records what it was asked, and checks its
# refusals, the move of CHANGELOG.md's [Unreleased] section, the two
# commits, the record and the tag, and what it leaves when make dist
# fails, when the label is not the version and on Ctrl-C.
#
#   release_test.sh PATH_OF_TOOLS_RELEASE
set -u
release=$1
here=$(cd "$(dirname "$0")" && pwd)
clone=$(cd "$(dirname "$release")/.." && pwd)
. "$here/tool_checks.sh"
export STANDIN="$work"
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@t GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@t

# The stand-in make: packs the release files of the tree's label, each
# holding that label, unless $STANDIN/fault says to fail, change a tracked
# file first, or be stopped by Ctrl-C.
mkdir -p "$work/bin"
cat > "$work/bin/make" <<'END'
#!/bin/sh
echo "make $* (label $(sh release/version_label.sh .))" >> "$STANDIN/calls"
case "$(cat "$STANDIN/fault" 2>/dev/null)" in
fails) exit 2 ;;
changes) echo changed >> source.c ;;
interrupted) kill -INT "$PPID" && exit 130 ;;
esac
set -eu
label=$(sh release/version_label.sh .)
rm -rf build
mkdir -p build/files build/dist
echo "Sonabar.dll of $label" > build/files/Sonabar.dll
echo "Sonabar.pdb of $label" > build/files/Sonabar.pdb
cd build/files
zip -q -X "../dist/Sonabar-$label-win32.zip" Sonabar.dll
zip -q -X "../dist/Sonabar-$label-win32-debug.zip" Sonabar.pdb
zip -q -X "../dist/Sonabar-$label-src.zip" Sonabar.dll Sonabar.pdb
cd ../dist
sha256sum "Sonabar-$label-win32.zip" "Sonabar-$label-win32-debug.zip" "Sonabar-$label-src.zip" > SHA256SUMS
END
chmod +x "$work/bin/make"

# The repository every case starts from: 1.0.0 released and recorded, the
# next version 1.0.1, two changes unreleased, and an older section that
# the record does not hold.
template=$work/template
mkdir -p "$template/tools" "$template/release"
cp "$release" "$template/tools/release"
cp "$clone/release/version_label.sh" "$clone/release/source_tree.sh" "$clone/release/released.sh" "$template/release/"
echo build/ > "$template/.gitignore"
echo one > "$template/source.c"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(Sonabar VERSION 1.0.0 LANGUAGES C CXX)\n' \
    > "$template/CMakeLists.txt"
printf '# Changelog\n\nThe notes.\n\n## [1.0.0] - 2026-01-01\n\n- First.\n\n## [0.9.0] - 2025-12-01\n\n- Before.\n' \
    > "$template/CHANGELOG.md"
printf '# The released versions.\n# Newest first.\n' > "$template/release/released.txt"
git init -q "$template"
git -C "$template" add .
git -C "$template" commit -q -m "Release 1.0.0"
first=$(git -C "$template" rev-parse HEAD)
printf '\nVersion: 1.0.0\nDate: 2026-01-01\nCommit: %s\n# A note.\n' "$first" >> "$template/release/released.txt"
sed -i 's/^## \[1.0.0\]/## [Unreleased]\n\n- Added a thing.\n- Fixed a thing.\n\n&/' "$template/CHANGELOG.md"
sed -i 's/VERSION 1.0.0 /VERSION 1.0.1 /' "$template/CMakeLists.txt"
git -C "$template" commit -q -a -m "Record release 1.0.0"
echo two > "$template/source.c"
git -C "$template" commit -q -a -m "Two"

# run_release CASE VERSION [FAULT]: tools/release VERSION in a fresh copy
# of the template, $repo.
run_release() {
    case_name=$1
    repo=$work/$(echo "$case_name" | tr -c 'a-z0-9\n' -)
    rm -rf "$repo"
    cp -a "$template" "$repo"
    before=$(git -C "$repo" rev-parse HEAD)
    tags=$(git -C "$repo" tag)
    : > "$work/calls"
    printf '%s' "${3-}" > "$work/fault"
    date_before=$(date -u +%Y-%m-%d)
    (cd "$repo" && PATH="$work/bin:$PATH" JOBS=3 sh tools/release "$2") > "$work/out" 2>&1
    status=$?
    date_after=$(date -u +%Y-%m-%d)
}

expect_status() {
    [ "$status" -eq "$1" ] || fail "exit status $status, not $1: $(cat "$work/out")"
}

expect_said() {
    grep -qF -- "$1" "$work/out" || fail "no \"$1\" in: $(cat "$work/out")"
}

# expect_refused: nothing made or changed, and the reason said.
expect_refused() {
    expect_status 2
    expect_said "release: $1"
    expect_said "; nothing was changed"
    [ "$(git -C "$repo" rev-parse HEAD)" = "$before" ] || fail "HEAD moved"
    [ -z "$(git -C "$repo" status --porcelain)" ] || [ "$case_name" = "uncommitted changes" ] ||
        fail "changes left: $(git -C "$repo" status --porcelain)"
    [ ! -s "$work/calls" ] || fail "make was called: $(cat "$work/calls")"
    [ "$(git -C "$repo" tag)" = "$tags" ] || fail "the tags are now: $(git -C "$repo" tag)"
}

# expect_stopped_after_release: HEAD is the release commit, unrecorded and
# untagged, with nothing of the record's commit left in the tree.
expect_stopped_after_release() {
    expect_said "release: stopped after the commit $(git -C "$repo" rev-parse HEAD), \"Release 1.1.0\", which is HEAD"
    [ "$(git -C "$repo" rev-parse HEAD~1)" = "$before" ] || fail "HEAD is not one commit after the start"
    [ "$(git -C "$repo" log -1 --format=%s)" = "Release 1.1.0" ] || fail "HEAD is not the release commit"
    [ -z "$(git -C "$repo" status --porcelain --untracked-files=no -- CHANGELOG.md CMakeLists.txt release)" ] ||
        fail "edits are left: $(git -C "$repo" status --porcelain)"
    [ -z "$(git -C "$repo" tag)" ] || fail "a tag was made: $(git -C "$repo" tag)"
}

for version in "" 1.1 v1.1.0 1.01.0 1.1.0-rc.1 "1.1.0 "; do
    run_release "version \"$version\"" "$version"
    expect_refused "\"$version\" is no version X.Y.Z"
done
run_release "a version recorded" 1.0.0
expect_refused "1.0.0 is released already"
run_release "a version in CHANGELOG.md" 0.9.0
expect_refused "CHANGELOG.md has a section for 0.9.0 already"
run_release "a version before the last release" 0.9.5
expect_refused "0.9.5 does not come after the last release, 1.0.0"
cp -a "$template" "$work/changed" && echo three > "$work/changed/source.c" && template=$work/changed
run_release "uncommitted changes" 1.1.0
expect_refused "commit or stash the uncommitted changes first"
template=$work/template
git -C "$template" tag v1.1.0 HEAD~1
run_release "a tag that exists" 1.1.0
expect_refused "the tag v1.1.0 exists already"
git -C "$template" tag -d v1.1.0 >/dev/null
cp -a "$template" "$work/empty"
sed -i '/^- .* a thing\.$/d' "$work/empty/CHANGELOG.md"
git -C "$work/empty" commit -q -a -m "Nothing unreleased"
template=$work/empty
run_release "an empty [Unreleased] section" 1.1.0
expect_refused "CHANGELOG.md's [Unreleased] section is empty"
template=$work/template

run_release "a release" 1.1.0
expect_status 0
date=$date_before
! grep -qx "## \[1.1.0\] - $date_after" "$repo/CHANGELOG.md" || date=$date_after
expect_lines "make was called" "$work/calls" "make dist JOBS=3 (label 1.1.0)"
released=$(git -C "$repo" rev-parse HEAD~1)
[ "$(git -C "$repo" rev-parse HEAD~2)" = "$before" ] || fail "not two commits on the start"
git -C "$repo" log -2 --format=%s > "$work/subjects"
expect_lines "the subjects" "$work/subjects" "Record release 1.1.0; the next version is 1.1.1" "Release 1.1.0"
git -C "$repo" show "$released:CHANGELOG.md" | grep '^## ' > "$work/headings"
expect_lines "the release's headings" "$work/headings" "## [1.1.0] - $date" "## [1.0.0] - 2026-01-01" \
    "## [0.9.0] - 2025-12-01"
git -C "$repo" show "$released:CHANGELOG.md" | sed -n '/^## \[1.1.0\]/,/^## \[1.0.0\]/p' | grep '^- ' \
    > "$work/entries"
expect_lines "the release's entries" "$work/entries" "- Added a thing." "- Fixed a thing."
git -C "$repo" show "$released:CMakeLists.txt" | grep '^project' > "$work/project"
expect_lines "the release's version" "$work/project" "project(Sonabar VERSION 1.1.0 LANGUAGES C CXX)"
sed -n '1,/^## \[1.1.0\]/p' "$repo/CHANGELOG.md" > "$work/top"
expect_lines "the new [Unreleased] section" "$work/top" "# Changelog" "" "The notes." "" "## [Unreleased]" "" \
    "## [1.1.0] - $date"
grep '^project' "$repo/CMakeLists.txt" > "$work/project"
expect_lines "the next version" "$work/project" "project(Sonabar VERSION 1.1.1 LANGUAGES C CXX)"
dist=$repo/build/dist
expect_lines "the record" "$repo/release/released.txt" "# The released versions." "# Newest first." "" \
    "Version: 1.1.0" "Date: $date" "Commit: $released" \
    "$(cd "$dist" && sha256sum Sonabar-1.1.0-win32.zip)" "$(cd "$dist" && sha256sum Sonabar-1.1.0-win32-debug.zip)" \
    "$(cd "$dist" && sha256sum Sonabar-1.1.0-src.zip)" "$(cd "$dist" && sha256sum SHA256SUMS)" \
    "$(unzip -p "$dist/Sonabar-1.1.0-win32.zip" Sonabar.dll | sha256sum | sed 's/-$/Sonabar.dll/')" "" \
    "Version: 1.0.0" "Date: 2026-01-01" "Commit: $first" "# A note."
[ "$(git -C "$repo" rev-parse 'v1.1.0^{commit}')" = "$released" ] || fail "v1.1.0 is not the release commit"
[ "$(git -C "$repo" cat-file -t v1.1.0)" = tag ] || fail "v1.1.0 is no annotated tag"
[ -z "$(git -C "$repo" status --porcelain --untracked-files=no)" ] || fail "changes left: $(git -C "$repo" status)"
label=$(sh "$repo/release/version_label.sh" "$repo")
[ "$label" = "1.1.1-dev.1+g$(git -C "$repo" rev-parse HEAD | cut -c 1-12)" ] || fail "the next commit's label: $label"
expect_said "release: 1.1.0 is $released, tagged v1.1.0"

run_release "make dist failing" 1.1.0 fails
expect_status 2
expect_stopped_after_release
expect_said "git reset --keep HEAD~1"

run_release "a label that is not the version" 1.1.0 changes
expect_status 1
expect_said "release: the release commit's version label is 1.1.0-dev.3+g"
expect_stopped_after_release

run_release "Ctrl-C in make dist" 1.1.0 interrupted
expect_status 130
expect_stopped_after_release

finish "tools/release: its refusals, the two commits, the record and the tag, and where it stops"
