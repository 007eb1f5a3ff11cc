#!/bin/sh
# The version label and the version resource's fixed part that
# version_label.sh gives each kind of tree: the commit that released a
# version, the commits after it, with changes or not, a shallow clone, a
# checkout with no commit, a version not past the last release, and the
# tree of a source archive, unchanged and changed, and of neither kind.
#
#   version_label_test.sh RELEASE_DIR SCRATCH_DIR
set -u
release=$1 scratch=$2
. "$(dirname "$0")/release_checks.sh"
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT

repo=$scratch/repo
mkdir -p "$repo/release"
cp "$release/version_label.sh" "$release/source_tree.sh" "$release/released.sh" "$repo/release/"
git init -q "$repo"
commit() { git -C "$repo" -c user.name=t -c user.email=t@t commit -q -a -m "$1"; }
head_of() { git -C "$1" rev-parse HEAD | cut -c 1-12; }

# set_version VERSION: the version in CMakeLists.txt.
set_version() {
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(Sonabar VERSION %s LANGUAGES C CXX)\n' "$1" \
        > "$repo/CMakeLists.txt"
}

# expect CASE DIR LABEL FILE_VERSION FLAGS [PRIVATE_BUILD]: what the script
# says of DIR.
expect() {
    described=$(sh "$repo/release/version_label.sh" --describe "$2" 2>&1) || described="failed: $described"
    field() { printf '%s\n' "$described" | sed -n "s/^$1: //p"; }
    same "$1: the label" "$(sh "$repo/release/version_label.sh" "$2" 2>&1)" "$3"
    same "$1: the label described" "$(field Label)" "$3"
    same "$1: the file version" "$(field 'File version')" "$4"
    same "$1: the flags" "$(field Flags)" "$5"
    same "$1: what changed" "$(field 'Private build')" "${6-}"
}

# A checkout before its first commit.
set_version 1.0.0
printf '# Changelog\n\n## [1.0.0] - 2026-01-01\n\n- First.\n' > "$repo/CHANGELOG.md"
printf '# The released versions.\n' > "$repo/release/released.txt"
git -C "$repo" add .
expect "no commit yet" "$repo" 1.0.0-dev+unknown 0.0.0.65535 "VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD" "no commit yet"

# The first commit releases 1.0.0: its heading is new, at the top.
commit "Release 1.0.0"
released=$(git -C "$repo" rev-parse HEAD)
expect "the release commit" "$repo" 1.0.0 1.0.0.0 0
echo notes > "$repo/notes.txt"
expect "the release commit with an untracked file" "$repo" 1.0.0 1.0.0.0 0
rm "$repo/notes.txt"
echo "- Changed." >> "$repo/CHANGELOG.md"
expect "the release commit with changes" "$repo" "1.0.0-dev+g$(head_of "$repo").dirty" 0.0.0.65535 \
    "VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD" "uncommitted changes"
git -C "$repo" checkout -q CHANGELOG.md

# A commit after it that leaves CHANGELOG.md as it was is no release.
echo one > "$repo/source.c"
git -C "$repo" add source.c
commit "One source"
expect "a commit after the release, before it is recorded" "$repo" "1.0.0-dev+g$(head_of "$repo")" 0.0.0.65535 \
    VS_FF_PRERELEASE

# The release recorded, a new [Unreleased] section and the next version.
printf '\nVersion: 1.0.0\nDate: 2026-01-01\nCommit: %s\n' "$released" >> "$repo/release/released.txt"
printf '# Changelog\n\n## [Unreleased]\n\n## [1.0.0] - 2026-01-01\n\n- First.\n' > "$repo/CHANGELOG.md"
set_version 1.0.1
commit "Record 1.0.0"
expect "the record's commit" "$repo" "1.0.1-dev.2+g$(head_of "$repo")" 1.0.0.2 VS_FF_PRERELEASE
echo two > "$repo/source.c"
commit "Two"
expect "a commit later" "$repo" "1.0.1-dev.3+g$(head_of "$repo")" 1.0.0.3 VS_FF_PRERELEASE
echo three > "$repo/source.c"
expect "uncommitted changes" "$repo" "1.0.1-dev.3+g$(head_of "$repo").dirty" 1.0.0.3 \
    "VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD" "uncommitted changes"
git -C "$repo" add source.c
expect "changes staged" "$repo" "1.0.1-dev.3+g$(head_of "$repo").dirty" 1.0.0.3 \
    "VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD" "uncommitted changes"
git -C "$repo" reset -q --hard

# A clone of one commit lacks the release's commit, so N is not known.
git clone -q --depth 1 "file://$repo" "$scratch/shallow"
expect "a shallow clone" "$scratch/shallow" "1.0.1-dev+g$(head_of "$repo")" 1.0.0.65535 VS_FF_PRERELEASE

# The release commit checked out again is the release, tags or not.
git -C "$repo" checkout -q --detach "$released"
expect "the release commit checked out" "$repo" 1.0.0 1.0.0.0 0
git -C "$repo" checkout -q -

# A pre-release must lead to a version past the last release.
set_version 1.0.0
commit "Back to 1.0.0"
said=$(sh "$repo/release/version_label.sh" "$repo" 2>&1) && fail "a version already released was given a label: $said"
same "a version already released: the reason" "$said" \
    "version_label.sh: CMakeLists.txt gives 1.0.0, but 1.0.0 is released: give the next release's version there"
set_version 1.0.1
commit "1.0.1 again"

# The tree of a source archive: the labels SOURCES.txt records, while its
# files are as it lists them.
unpacked=$scratch/unpacked
mkdir -p "$unpacked"
(cd "$repo" && git ls-files | tar -T - -cf -) | tar -C "$unpacked" -xf -
# archive LABEL CHANGED_LABEL [PRIVATE_BUILD]: SOURCES.txt of the unpacked
# tree, with them.
archive() {
    (cd "$unpacked" && printf 'Sources: commit %s\nLabel: %s\nLabel if changed: %s\n' "$released" "$1" "$2" \
        > SOURCES.txt && { [ -z "${3-}" ] || printf 'Private build: %s\n' "$3"; } >> SOURCES.txt &&
        printf 'Time: 1\n\n' >> SOURCES.txt && find . -type f ! -name SOURCES.txt | sed 's|^\./||' |
        LC_ALL=C sort | xargs sha256sum -- >> SOURCES.txt)
}
archive 1.0.0 1.0.0-dev.4+g0123456789ab.dirty
expect "a source archive of a release" "$unpacked" 1.0.0 1.0.0.0 0
archive 1.0.1-dev.4+g0123456789ab 1.0.1-dev.4+g0123456789ab.dirty
expect "a source archive of a pre-release" "$unpacked" 1.0.1-dev.4+g0123456789ab 1.0.0.4 VS_FF_PRERELEASE
archive 1.0.1-dev.4+g0123456789ab.dirty 1.0.1-dev.4+g0123456789ab.dirty "uncommitted changes"
expect "a source archive of changed sources" "$unpacked" 1.0.1-dev.4+g0123456789ab.dirty 1.0.0.4 \
    "VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD" "uncommitted changes"
archive 1.0.1-dev.4+g0123456789ab 1.0.1-dev.4+g0123456789ab.dirty
echo changed >> "$unpacked/source.c"
expect "a changed source archive" "$unpacked" 1.0.1-dev.4+g0123456789ab.dirty 1.0.0.4 \
    "VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD" "changed since its source archive was packed"
archive 1.0.1-dev.0+g0123456789ab 1.0.1-dev.0+g0123456789ab.dirty
expect "no commit since the release: still not its number" "$unpacked" 1.0.1-dev.0+g0123456789ab 1.0.0.1 \
    VS_FF_PRERELEASE
archive 1.0.1-dev.70000+g0123456789ab 1.0.1-dev.70000+g0123456789ab.dirty
expect "more commits than a number holds" "$unpacked" 1.0.1-dev.70000+g0123456789ab 1.0.0.65535 VS_FF_PRERELEASE
archive "1.0.1 and more" 1.0.1-dev.4+g0123456789ab.dirty
said=$(sh "$repo/release/version_label.sh" "$unpacked" 2>&1) && fail "a label that is none was taken: $said"
rm "$unpacked/SOURCES.txt"
expect "neither a checkout nor a source archive" "$unpacked" 1.0.1-dev+unknown 1.0.0.65535 \
    "VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD" "not from a git checkout or a source archive"

# A second release says the same in a clone of that one commit, which
# cannot count the commits since the first, so that the release's files
# are the same from either.
sed -i 's/^## \[Unreleased\]$/## [1.0.1] - 2026-02-01/' "$repo/CHANGELOG.md"
commit "Release 1.0.1"
git clone -q --depth 1 "file://$repo" "$scratch/shallow-release"
expect "the second release" "$repo" 1.0.1 1.0.1.0 0
same "the second release in a shallow clone" \
    "$(sh "$repo/release/version_label.sh" --describe "$scratch/shallow-release" 2>&1)" \
    "$(sh "$repo/release/version_label.sh" --describe "$repo" 2>&1)"
git -C "$repo" reset -q --hard HEAD~1

# What the resources and HostApp.exe include.
echo four > "$repo/source.c"
same "the header of a changed tree" "$(sh "$repo/release/version_label.sh" --header "$repo" | grep '^#')" \
    "$(printf '#define %s\n' "SONABAR_VERSION_LABEL \"1.0.1-dev.5+g$(head_of "$repo").dirty\"" \
        "SONABAR_FILE_VERSION 1,0,0,5" "SONABAR_FILE_FLAGS VS_FF_PRERELEASE|VS_FF_PRIVATEBUILD" \
        "SONABAR_PRIVATE_BUILD \"uncommitted changes\"")"
git -C "$repo" reset -q --hard
git -C "$repo" checkout -q --detach "$released"
same "the header of a release" "$(sh "$repo/release/version_label.sh" --header "$repo" | grep '^#')" \
    "$(printf '#define %s\n' 'SONABAR_VERSION_LABEL "1.0.0"' "SONABAR_FILE_VERSION 1,0,0,0" "SONABAR_FILE_FLAGS 0")"
exit $status
