#!/bin/sh
# Prints the version label of the sources in SOURCE_DIR, which the build
# writes into each shipped program and make dist into the release's names
# and texts (SemVer):
#   - X.Y.Z for the commit that released X.Y.Z (see release_commit below);
#   - otherwise a pre-release of the next release, the version in
#     CMakeLists.txt: X.Y.Z-dev.N+gCOMMIT, N commits after the newest
#     release in released.txt, COMMIT the first 12 digits of HEAD's hash,
#     and .dirty after it while tracked files have uncommitted changes;
#     X.Y.Z-dev+gCOMMIT where that release's commit is not here (a shallow
#     clone), X.Y.Z-dev+unknown before the first commit;
#   - in the unpacked tree of a source archive, the label its SOURCES.txt
#     records, or once the tree has changed the one it records for a
#     changed copy; X.Y.Z-dev+unknown in a tree of neither kind.
#
# The version resource's fixed part follows from the label: a release is
# X.Y.Z.0 with no flags. Any other build is a pre-release numbered between
# the newest release recorded, A.B.C.0, and the next: A.B.C.N, N at least
# 1 and 65535 when it is unknown; a build of changed sources is a private
# build too, and says what changed.
#
#   version_label.sh [--describe | --header] SOURCE_DIR
# --describe prints "Name: value" lines: the label, the fixed part's file
# version and flags, what changed ("Private build", only when something
# did) and the label of a changed copy. --header prints the same for C and
# the resource compiler.
set -eu
mode=label
case "${1-}" in
--describe | --header)
    mode=${1#--}
    shift
    ;;
esac
if [ $# -ne 1 ]; then
    echo "usage: version_label.sh [--describe | --header] SOURCE_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
. "$here/source_tree.sh"
. "$here/released.sh"
source=$(cd "$1" && pwd -P)

fail() {
    echo "version_label.sh: $*" >&2
    exit 1
}

version=$(sed -n 's/^project(Sonabar VERSION \([0-9]*\.[0-9]*\.[0-9]*\)[ )].*/\1/p' "$source/CMakeLists.txt")
[ -n "$version" ] || fail "$source/CMakeLists.txt gives no version as project(Sonabar VERSION X.Y.Z ...)"
record=$source/release/released.txt
[ -f "$record" ] || fail "there is no $record"
last=$(released_versions "$record" | head -n 1)

git_() { git -C "$source" "$@"; }

# release_commit: whether HEAD is the commit that released $version. Tags
# may be missing from a clone, so the tree itself must say it: tools/release
# makes this commit, which changes CHANGELOG.md's [Unreleased] heading into
# "## [$version] - DATE", and the next commit opens a new [Unreleased]
# above it. So the top heading is that of $version, no parent of HEAD has
# it yet (a later commit or a merge still has it, but so has its parent),
# and the record does not hold $version already. A shallow clone whose
# HEAD has no parents here is judged by its tree alone.
release_commit() {
    pattern=$(printf '%s' "$version" | sed 's/\./\\./g')
    grep -m 1 '^## \[' "$source/CHANGELOG.md" | grep -qx "## \[$pattern\] - [0-9]\{4\}-[0-9][0-9]-[0-9][0-9]" ||
        return 1
    ! released_versions "$record" | grep -qxF "$version" || return 1
    for parent in $(git_ rev-parse HEAD^@); do
        if git_ show "$parent:CHANGELOG.md" 2>/dev/null | grep -q "^## \[$pattern\]"; then
            return 1
        fi
    done
}

# A pre-release of the next release, which must come after the last.
check_next() {
    if [ -n "$last" ] && [ "$(printf '%s\n' "$last" "$version" | sort -V | tail -n 1)" != "$version" ] ||
        [ "$version" = "$last" ]; then
        fail "CMakeLists.txt gives $version, but $last is released: give the next release's version there"
    fi
}

changed=
if is_checkout "$source"; then
    if commit=$(git_ rev-parse --verify -q HEAD); then
        [ -z "$(git_ status --porcelain --untracked-files=no)" ] || changed="uncommitted changes"
        count=
        release=$(released_commit "$record" "$last")
        if [ -n "$release" ] && git_ merge-base --is-ancestor "$release" HEAD 2>/dev/null; then
            count=.$(git_ rev-list --count "$release..HEAD")
        fi
        build=g$(printf '%s' "$commit" | cut -c 1-12)
        changed_label=$version-dev$count+$build.dirty
        if [ -z "$changed" ] && release_commit; then
            # Without the count, which a shallow clone cannot know, so that
            # SOURCES.txt and so the release are the same from any clone.
            label=$version changed_label=$version-dev+$build.dirty
        else
            check_next
            label=$version-dev$count+$build${changed:+.dirty}
        fi
    else
        changed="no commit yet"
        check_next
        label=$version-dev+unknown changed_label=$label
    fi
elif label=$(archive_field "$source" Label) && [ -n "$label" ]; then
    changed_label=$(sed -n 's/^Label if changed: *//p' "$source/$source_manifest")
    # Packed from changed sources, it is a private build as they were.
    changed=$(sed -n 's/^Private build: *//p' "$source/$source_manifest")
elif [ -f "$source/$source_manifest" ]; then
    changed="changed since its source archive was packed"
    label=$(sed -n 's/^Label if changed: *//p' "$source/$source_manifest")
    [ -n "$label" ] || label=$version-dev+unknown.dirty
    changed_label=$label
else
    changed="not from a git checkout or a source archive"
    label=$version-dev+unknown changed_label=$label
fi
semver='[0-9]\+\.[0-9]\+\.[0-9]\+\(-[0-9A-Za-z.-]\+\)\?\(+[0-9A-Za-z.-]\+\)\?'
for text in "$label" "$changed_label"; do
    printf '%s\n' "$text" | grep -qx "$semver" || fail "\"$text\" is no version label"
done

case "$label" in
*-*)
    count=$(printf '%s\n' "$label" | sed -n 's/^[^-]*-dev\.\([0-9]\{1,9\}\)+.*/\1/p')
    count=${count:-65535}
    [ "$count" -ge 1 ] || count=1
    [ "$count" -le 65535 ] || count=65535
    file_version=${last:-0.0.0}.$count
    flags=VS_FF_PRERELEASE${changed:+|VS_FF_PRIVATEBUILD}
    ;;
*)
    file_version=$label.0 flags=0
    ;;
esac

case "$mode" in
label)
    echo "$label"
    ;;
describe)
    echo "Label: $label"
    echo "File version: $file_version"
    echo "Flags: $flags"
    [ -z "$changed" ] || echo "Private build: $changed"
    echo "Label if changed: $changed_label"
    ;;
header)
    echo "// The version of the sources built, from release/version_label.sh;"
    echo "// the build writes this file anew only when it changes."
    echo "#define SONABAR_VERSION_LABEL \"$label\""
    echo "#define SONABAR_FILE_VERSION $(echo "$file_version" | tr . ,)"
    echo "#define SONABAR_FILE_FLAGS $flags"
    [ -z "$changed" ] || echo "#define SONABAR_PRIVATE_BUILD \"$changed\""
    ;;
esac
