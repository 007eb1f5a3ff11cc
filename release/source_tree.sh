# What the sources of a release are, for the scripts that pack it; they
# source this file.
#
# In a git checkout the sources are the files git tracks, as they are in
# the working tree: uncommitted changes are in, untracked files are not.
# Elsewhere they are every file but .git and the build trees (build/ and
# any folder that holds a CMakeCache.txt). A source archive carries
# SOURCES.txt at its top: which commit its files are, the time they carry
# and the checksum of each, so that its tree, unpacked and unchanged, is
# still known as that commit and builds the same release again.

source_manifest=SOURCES.txt

# is_checkout DIR: whether DIR is the top folder of a git checkout.
is_checkout() {
    [ "$(git -C "$1" rev-parse --show-toplevel 2>/dev/null || true)" = "$(cd "$1" && pwd -P)" ]
}

# source_files DIR: the paths of DIR's sources from DIR, sorted, one per line.
source_files() {
    if is_checkout "$1"; then
        git -C "$1" ls-files -z | tr '\0' '\n' | (
            cd "$1"
            # A file deleted but not yet committed as deleted is no source.
            while IFS= read -r file; do
                if [ -f "$file" ]; then
                    printf '%s\n' "$file"
                fi
            done
        )
    else
        (cd "$1" && find . \( -name .git -o -path ./build -o -exec test -e {}/CMakeCache.txt \; \) -prune \
            -o -type f ! -path "./$source_manifest" -print) | sed 's|^\./||'
    fi | LC_ALL=C sort
}

# archive_field DIR NAME: the value of NAME in DIR's SOURCES.txt, when DIR
# is no checkout and its sources are exactly the files that SOURCES.txt
# lists, each with its checksum; fails otherwise.
archive_field() {
    ! is_checkout "$1" && [ -f "$1/$source_manifest" ] || return 1
    [ "$(sed -n 's/^[0-9a-f]\{64\}  //p' "$1/$source_manifest")" = "$(source_files "$1")" ] || return 1
    grep '^[0-9a-f]\{64\}  ' "$1/$source_manifest" | (cd "$1" && sha256sum --check --status --strict) || return 1
    sed -n "s/^$2: *//p" "$1/$source_manifest"
}

# describe_sources DIR: which sources DIR holds, for BUILDINFO.txt and
# SOURCES.txt.
describe_sources() {
    if is_checkout "$1"; then
        if ! commit=$(git -C "$1" rev-parse --verify -q HEAD); then
            echo "a git checkout with no commit yet"
        elif [ -n "$(git -C "$1" status --porcelain --untracked-files=no)" ]; then
            echo "commit $commit, with changes that were not committed"
        else
            echo "commit $commit"
        fi
    elif ! archive_field "$1" Sources; then
        if [ -f "$1/$source_manifest" ]; then
            echo "not a git checkout: the source archive of $(sed -n 's/^Sources: *//p' "$1/$source_manifest"), changed since"
        else
            echo "not a git checkout, so of no known commit"
        fi
    fi
}
