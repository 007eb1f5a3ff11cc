#!/bin/sh
# Prints BUILDINFO.txt for a release made from SOURCE_DIR: the commit it
# was built from and the tools that built each of its programs, as each
# tool names its own version.
#
#   build_info.sh VERSION SOURCE_DIR
# with CLANG and LLD set to the tools of Sonabar.dll, CXX and LD to those of
# the check tool.
set -eu
version=$1
source=$(cd "$2" && pwd -P)
toplevel=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null || true)

if [ "$toplevel" != "$source" ]; then
    sources="not a git checkout, so of no known commit"
elif ! commit=$(git -C "$source" rev-parse --verify -q HEAD); then
    sources="a git checkout with no commit yet"
elif [ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
    sources="commit $commit, with changes that were not committed"
else
    sources="commit $commit"
fi

first_line() { "$@" 2>&1 | head -n 1; }
mingw=$(printf '#include <_mingw.h>\n__MINGW64_VERSION_MAJOR.__MINGW64_VERSION_MINOR.__MINGW64_VERSION_BUGFIX\n' |
    "$CXX" -E -P -x c - | tail -n 1 | tr -d ' ')

cat <<END
Sonabar $version for 32-bit Windows: how this archive was built

Sources:      $sources
Sonabar.dll:  $(first_line "$CLANG" --version); $(first_line "$LLD" --version)
check\\:       $(first_line "$CXX" --version); $(first_line "$LD" --version)
Both:         mingw-w64 $mingw headers and import libraries; check\\ also
              carries its runtime (see THIRD-PARTY-NOTICES.txt)
END
