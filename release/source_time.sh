#!/bin/sh
# Prints the time, in seconds since 1970, that every file of a release made
# from SOURCE_DIR carries, so that the same sources pack to the same bytes:
#   - SOURCE_DATE_EPOCH, when it is set;
#   - in a git checkout without uncommitted changes, the time of its commit;
#   - in the unchanged tree of a source archive, the time its SOURCES.txt
#     gives (see source_tree.sh);
#   - otherwise the time of the newest of its sources, with a warning: the
#     release is then not that of a commit.
# Rounded down to an even second and not before 1980, as zip keeps times.
#
#   source_time.sh SOURCE_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/source_tree.sh"
source=$(cd "$1" && pwd -P)

if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    time=$SOURCE_DATE_EPOCH
elif is_checkout "$source" && git -C "$source" rev-parse --verify -q HEAD >/dev/null &&
    [ -z "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
    time=$(git -C "$source" log -1 --format=%ct)
elif ! time=$(archive_field "$source" Time); then
    if ! is_checkout "$source"; then
        why="is not a git checkout"
        [ -f "$source/$source_manifest" ] && why="has changed since its source archive"
    elif git -C "$source" rev-parse --verify -q HEAD >/dev/null; then
        why="has uncommitted changes"
    else
        why="has no commit yet"
    fi
    echo "warning: $source $why: the release's files carry the time of its newest source" >&2
    time=$(source_files "$source" | (cd "$source" && tr '\n' '\0' | xargs -0 -r stat -c %Y --) |
        sort -n | tail -n 1)
fi

case "$time" in
"" | *[!0-9]*)
    echo "error: \"$time\" is no time in seconds since 1970" >&2
    exit 1
    ;;
esac
# 1980-01-01, where zip's times begin.
earliest=315532800
[ "$time" -lt "$earliest" ] && time=$earliest
echo $((time - time % 2))
