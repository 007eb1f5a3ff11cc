#!/bin/sh
# Prints the time, in seconds since 1970, that every file of a release made
# from SOURCE_DIR carries, so that the same sources pack to the same bytes:
#   - SOURCE_DATE_EPOCH, when it is set;
#   - in a git checkout without uncommitted changes, the time of its commit;
#   - otherwise (not a checkout, or changes not committed) the time of the
#     newest file of the sources, with a warning: the release is then not
#     that of a commit.
# Rounded down to an even second and not before 1980, as zip keeps times.
#
#   source_time.sh SOURCE_DIR
set -eu
source=$(cd "$1" && pwd -P)
toplevel=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null || true)

if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    time=$SOURCE_DATE_EPOCH
elif [ "$toplevel" = "$source" ] && [ -z "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
    time=$(git -C "$source" log -1 --format=%ct)
else
    if [ "$toplevel" = "$source" ]; then
        why="has uncommitted changes"
    else
        why="is not a git checkout"
    fi
    echo "warning: $source $why: the release's files carry the time of its newest file" >&2
    # Build trees are not sources.
    time=$(find "$source" \( -name .git -o -name build -o -exec test -e {}/CMakeCache.txt \; \) -prune \
               -o -type f -printf '%T@\n' | sort -n | tail -n 1)
    time=${time%.*}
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
