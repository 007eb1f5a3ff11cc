#!/bin/sh
# Prints BUILDINFO.txt for a release made from SOURCE_DIR: its version
# label, the sources it was built from (source_tree.sh), the source archive that holds them and
# the tools that built each of its programs, as each tool names its own
# version; lines wrapped within 79 columns.
#
#   build_info.sh VERSION SOURCE_DIR SOURCE_ARCHIVE
# with CLANG and LLD set to the tools of Sonabar.dll, CXX and LD to those of
# the check tool.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/source_tree.sh"
version=$1 archive=$3
source=$(cd "$2" && pwd -P)

first_line() { "$@" 2>&1 | head -n 1; }
mingw=$(printf '#include <_mingw.h>\n__MINGW64_VERSION_MAJOR.__MINGW64_VERSION_MINOR.__MINGW64_VERSION_BUGFIX\n' |
    "$CXX" -E -P -x c - | tail -n 1 | tr -d ' ')

# field LABEL TEXT...: LABEL, then each TEXT on a line of its own from
# column 15, wrapped at blanks.
field() {
    label=$1
    shift
    for text in "$@"; do
        printf '%s\n' "$text" | fold -s -w 65 | while IFS= read -r line; do
            printf '%-14s%s\n' "$label" "${line%"${line##*[! ]}"}"
            label=
        done
        label=
    done
}

echo "Sonabar for 32-bit Windows: how this archive was built"
echo
field "Version:" "$version"
field "Sources:" "$(describe_sources "$source")"
field "Source zip:" "$(basename "$archive"), SHA-256" "$(sha256sum "$archive" | cut -d ' ' -f 1)"
field "Sonabar.dll:" "$(first_line "$CLANG" --version)" "$(first_line "$LLD" --version)"
field 'check\:' "$(first_line "$CXX" --version)" "$(first_line "$LD" --version)"
field "Both:" "mingw-w64 $mingw headers and import libraries; check\\ also carries its runtime (see THIRD-PARTY-NOTICES.txt)"
