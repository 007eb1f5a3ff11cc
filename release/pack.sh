#!/bin/sh
# Packs a release into DIST_DIR:
#   Sonabar-VERSION-win32.zip        Sonabar.dll; README.txt, LICENSE.txt,
#                                    THIRD-PARTY-NOTICES.txt, CHANGELOG.md
#                                    and BUILDINFO.txt, with Windows line
#                                    ends; and check\ with the reference
#                                    host, its Tonewerk.dll and a copy of
#                                    Sonabar.dll
#   Sonabar-VERSION-win32-debug.zip  Sonabar.pdb
#   SHA256SUMS                       the checksums of both
# The same inputs give the same bytes: the entries come in a fixed order,
# with a fixed mode and the time of the sources (source_time.sh), and no
# other attributes. Only these three files of DIST_DIR are replaced, each
# at once when all is packed.
#
#   pack.sh VERSION SOURCE_DIR DIST_DIR WORK_DIR SONABAR_DLL HOSTAPP_EXE TONEWERK_DLL
# with OBJCOPY set to the Windows toolchain's objcopy, and the tools that
# build_info.sh names. Sonabar.pdb beside SONABAR_DLL holds its symbols.
set -eu
version=$1 source=$2 dist=$3 work=$4 sonabar=$5 hostapp=$6 tonewerk=$7
here=$(cd "$(dirname "$0")" && pwd)
name=Sonabar-$version-win32

time=$(sh "$here/source_time.sh" "$source")
rm -rf "$work"
mkdir -p "$work/files/check" "$work/debug" "$dist"
work=$(cd "$work" && pwd)

# zip_files ARCHIVE DIR FILE...: ARCHIVE of DIR's FILEs, in that order.
zip_files() {
    archive=$1 dir=$2
    shift 2
    (cd "$dir" && chmod 644 "$@" && touch -d "@$time" "$@" && TZ=UTC0 zip -q -X -D "$archive" "$@")
}

cp "$sonabar" "$work/files/Sonabar.dll"
cp "$sonabar" "$work/files/check/Sonabar.dll"
cp "${sonabar%.dll}.pdb" "$work/debug/Sonabar.pdb"
# Without a COFF symbol table, byte for byte as the linker writes them with
# -s: no symbols, and the section name .eh_frame cut to the eight
# characters a header holds, where a longer one would need the symbols'
# string table. The same programs with their symbols are what a build of
# the source archive leaves in build/win32/bin. objcopy writes no time into
# the header with SOURCE_DATE_EPOCH 0, as the linker wrote none.
strip_program() {
    SOURCE_DATE_EPOCH=0 "$OBJCOPY" --strip-all --rename-section .eh_frame=.eh_fram "$1" "$2"
}
strip_program "$hostapp" "$work/files/check/HostApp.exe"
strip_program "$tonewerk" "$work/files/check/Tonewerk.dll"
checksum=$(sha256sum "$sonabar" | cut -d ' ' -f 1)
# What Notepad shows as lines on every Windows.
crlf() { sed -e 's/$/\r/' "$@"; }
crlf "$here/README.txt.in" | sed -e "s/@VERSION@/$version/g" -e "s/@SONABAR_SHA256@/$checksum/" \
    -e "s/@SONABAR_OLDEST_WINDOWS@/$SONABAR_OLDEST_WINDOWS/g" \
    -e "s/@CHECK_TOOL_OLDEST_WINDOWS@/$CHECK_TOOL_OLDEST_WINDOWS/g" > "$work/files/README.txt"
crlf "$source/LICENSE" > "$work/files/LICENSE.txt"
crlf "$here/THIRD-PARTY-NOTICES.txt" > "$work/files/THIRD-PARTY-NOTICES.txt"
crlf "$source/CHANGELOG.md" > "$work/files/CHANGELOG.md"
sh "$here/build_info.sh" "$version" "$source" | crlf > "$work/files/BUILDINFO.txt"

zip_files "$work/$name.zip" "$work/files" README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt CHANGELOG.md \
    BUILDINFO.txt Sonabar.dll check/HostApp.exe check/Tonewerk.dll check/Sonabar.dll
zip_files "$work/$name-debug.zip" "$work/debug" Sonabar.pdb
(cd "$work" && sha256sum "$name.zip" "$name-debug.zip" > SHA256SUMS)

mv "$work/$name.zip" "$work/$name-debug.zip" "$work/SHA256SUMS" "$dist/"
echo "$dist/$name.zip"
echo "$dist/$name-debug.zip"
echo "$dist/SHA256SUMS"
