#!/bin/sh
# Packs a release into DIST_DIR, VERSION being the sources' version label
# (version_label.sh):
#   Sonabar-VERSION-win32.zip        Sonabar.dll; README.txt, LICENSE.txt,
#                                    THIRD-PARTY-NOTICES.txt, CHANGELOG.md
#                                    and BUILDINFO.txt, include\ with the
#                                    public headers and example\ with the
#                                    minimal host and Tonewerk.dll in C,
#                                    all with Windows line ends; and check\
#                                    with the reference host, its
#                                    Tonewerk.dll and a copy of Sonabar.dll
#   Sonabar-VERSION-win32-debug.zip  Sonabar.pdb
#   Sonabar-VERSION-src.zip          the sources (source_tree.sh) and their
#                                    SOURCES.txt: make dist in its unpacked
#                                    tree packs this same release again
#   SHA256SUMS                       the checksums of the three
# SOURCES.txt records the label, and the one a changed copy of the sources
# has, so that make dist in the unpacked tree gives the same label.
# The same inputs give the same bytes: the entries come in a fixed order,
# with a fixed mode (and a program of the sources stays one) and the time
# of the sources (source_time.sh), and no other attributes. Only these
# four files of DIST_DIR are replaced, together when all is packed.
#
#   pack.sh SOURCE_DIR DIST_DIR WORK_DIR SONABAR_DLL HOSTAPP_EXE TONEWERK_DLL
# with OBJCOPY set to the Windows toolchain's objcopy, and the tools that
# build_info.sh names. Sonabar.pdb beside SONABAR_DLL holds its symbols.
set -eu
source=$1 dist=$2 work=$3 sonabar=$4 hostapp=$5 tonewerk=$6
here=$(cd "$(dirname "$0")" && pwd)
. "$here/source_tree.sh"
label=$(sh "$here/version_label.sh" --describe "$source")
version=$(printf '%s\n' "$label" | sed -n 's/^Label: //p')
changed_version=$(printf '%s\n' "$label" | sed -n 's/^Label if changed: //p')
private_build=$(printf '%s\n' "$label" | sed -n 's/^Private build: //p')
name=Sonabar-$version-win32
src=Sonabar-$version-src

time=$(sh "$here/source_time.sh" "$source")
rm -rf "$work"
mkdir -p "$work/files/check" "$work/files/include" "$work/files/example" "$work/debug" "$work/src" "$dist"
work=$(cd "$work" && pwd)

# zip_list ARCHIVE DIR LIST: ARCHIVE of the files of DIR that the file LIST
# names, one per line, in that order, all with the sources' time.
zip_list() {
    (cd "$2" && tr '\n' '\0' < "$3" | xargs -0 touch -d "@$time" -- && TZ=UTC0 zip -q -X -D "$1" -@ < "$3")
}

# The source archive: the sources as they are, and SOURCES.txt.
source_files "$source" > "$work/src.list"
if is_checkout "$source"; then
    git -C "$source" ls-files --others --exclude-standard > "$work/untracked"
    [ ! -s "$work/untracked" ] || echo "warning: $(wc -l < "$work/untracked") files that git does not track" \
        "are not in $src.zip, such as $(head -n 3 "$work/untracked" | paste -s -d ' ' -)" >&2
fi
(cd "$source" && tar --verbatim-files-from -T "$work/src.list" -cf -) | tar -C "$work/src" -xf -
(cd "$work/src" && find . -type f -perm -u+x -exec chmod 755 {} + && find . -type f ! -perm -u+x -exec chmod 644 {} +)
{
    echo "The sources of Sonabar $version, as packed into"
    echo "$src.zip. While every file below is as listed, make dist builds that"
    echo "release again from them, byte for byte, and knows them as these sources."
    echo
    echo "Sources: $(describe_sources "$source")"
    echo "Label: $version"
    echo "Label if changed: $changed_version"
    # What the version resource says changed, so that a build of the
    # archive marks its programs as this one does.
    [ -z "$private_build" ] || echo "Private build: $private_build"
    echo "Time: $time"
    echo
    (cd "$work/src" && tr '\n' '\0' < "$work/src.list" | xargs -0 sha256sum --)
} > "$work/src/$source_manifest"
chmod 644 "$work/src/$source_manifest"
{ echo "$source_manifest" && cat "$work/src.list"; } > "$work/src.entries"
zip_list "$work/$src.zip" "$work/src" "$work/src.entries"

cp "$sonabar" "$work/files/Sonabar.dll"
cp "$sonabar" "$work/files/check/Sonabar.dll"
cp "${sonabar%.dll}.pdb" "$work/debug/Sonabar.pdb"
# Without a COFF symbol table and their runtime's debug information, byte
# for byte as the linker writes them with -s: the section name .eh_frame is
# cut to the eight characters a header holds, where a longer one would need
# the symbols' string table. The same programs with their symbols are what
# a build of the source archive leaves in build/win32/bin. objcopy writes
# no time into the header with SOURCE_DATE_EPOCH 0, as the linker wrote
# none.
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
sh "$here/build_info.sh" "$version" "$source" "$work/$src.zip" | crlf > "$work/files/BUILDINFO.txt"
# The host developer's kit: the examples name the headers by file name,
# found with ../include.
for header in get_fft_sp.h host_interfaces.h; do
    crlf "$source/sonabar/include/$header" > "$work/files/include/$header"
done
for example in minimal_host.c minimal_tonewerk.c; do
    crlf "$source/examples/$example" > "$work/files/example/$example"
done

printf '%s\n' README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt CHANGELOG.md BUILDINFO.txt Sonabar.dll \
    include/get_fft_sp.h include/host_interfaces.h example/minimal_host.c example/minimal_tonewerk.c \
    check/HostApp.exe check/Tonewerk.dll check/Sonabar.dll > "$work/files.list"
echo Sonabar.pdb > "$work/debug.list"
chmod 644 "$work/files/"*.* "$work/files/include/"* "$work/files/example/"* "$work/files/check/"* \
    "$work/debug/Sonabar.pdb"
zip_list "$work/$name.zip" "$work/files" "$work/files.list"
zip_list "$work/$name-debug.zip" "$work/debug" "$work/debug.list"
(cd "$work" && sha256sum "$name.zip" "$name-debug.zip" "$src.zip" > SHA256SUMS)

# A Ctrl-C now no longer stops the moves, so that the four files always go
# in place together.
trap '' INT TERM HUP
mv "$work/$name.zip" "$work/$name-debug.zip" "$work/$src.zip" "$work/SHA256SUMS" "$dist/"
trap - INT TERM HUP
for file in "$name.zip" "$name-debug.zip" "$src.zip" SHA256SUMS; do
    echo "$dist/$file"
done
