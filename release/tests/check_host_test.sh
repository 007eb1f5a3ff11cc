#!/bin/sh
# The release a build packed, taken as its user takes it: the names that
# the label script gives the sources, the checksums in SHA256SUMS, what the
# archives hold, in which order and with which modes
# and times, the source archive's files as those of the sources and named
# with their checksum in BUILDINFO.txt, the README's version and checksum,
# the texts of the sources with Windows line ends, plain ASCII within 79
# columns as Notepad shows them (the headers and examples ASCII with
# Windows line ends, as the sources hold them), check\HostApp.exe
# carrying the SHA-256 of the archive's Sonabar.dll and playing the
# built-in signal from the unpacked folder against it, with the levels
# this build's HostApp.exe reports.
#
#   check_host_test.sh COPY_DIR SCRATCH_DIR RUN_WIN32 HOSTAPP_EXE
# COPY_DIR is the root of the sources the release was built from, with its
# win32 build and dist folder.
set -eu
copy=$1 scratch=$2 run_win32=$3 hostapp=$4
dist=$copy/build/dist
version=$(sh "$copy/release/version_label.sh" "$copy")
name=Sonabar-$version-win32
src=Sonabar-$version-src
. "$(dirname "$0")/release_checks.sh"

(cd "$dist" && sha256sum --check --strict SHA256SUMS) || fail "SHA256SUMS does not check"

same "the archive's entries" "$(unzip -Z1 "$dist/$name.zip" | tr '\n' ' ')" \
    "README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt CHANGELOG.md BUILDINFO.txt Sonabar.dll include/get_fft_sp.h include/host_interfaces.h example/minimal_host.c example/minimal_tonewerk.c check/HostApp.exe check/Tonewerk.dll check/Sonabar.dll "
same "the debug archive's entries" "$(unzip -Z1 "$dist/$name-debug.zip" | tr '\n' ' ')" "Sonabar.pdb "
same "the released files" "$(LC_ALL=C ls "$dist" | tr '\n' ' ')" "SHA256SUMS $src.zip $name-debug.zip $name.zip "
. "$copy/release/source_tree.sh"
same "the source archive's entries" "$(unzip -Z1 "$dist/$src.zip")" "$(echo SOURCES.txt && source_files "$copy")"
time=$(sh "$copy/release/source_time.sh" "$copy" 2>/dev/null)
stamp=$(TZ=UTC0 date -d "@$time" +%Y%m%d.%H%M%S)
for archive in "$name.zip" "$name-debug.zip" "$src.zip"; do
    same "times in $archive" "$(TZ=UTC0 unzip -Z -T "$dist/$archive" | awk '$1 ~ /^-/ { print $7 }' | sort -u)" "$stamp"
    # Such as the owner's user and group, or the time of the last reading.
    same "entries with attributes of their own in $archive" \
        "$(unzip -Zv "$dist/$archive" | grep -c 'length of extra field: *[1-9]')" 0
done

same "modes in the archives for Windows" \
    "$( (unzip -Z "$dist/$name.zip" && unzip -Z "$dist/$name-debug.zip") | awk '$1 ~ /^-/ { print $1 }' | sort -u)" \
    "-rw-r--r--"
same "the source archive's programs" "$(unzip -Z "$dist/$src.zip" | awk '$1 == "-rwxr-xr-x" { print $9 }')" \
    "$(cd "$copy" && source_files . | while IFS= read -r file; do [ ! -x "$file" ] || echo "$file"; done)"
same "the source archive's other modes" \
    "$(unzip -Z "$dist/$src.zip" | awk '$1 ~ /^-/ && $1 != "-rwxr-xr-x" { print $1 }' | sort -u)" "-rw-r--r--"

rm -rf "$scratch"
mkdir -p "$scratch/src"
trap 'rm -rf "$scratch"' EXIT
unzip -q "$dist/$name.zip" -d "$scratch"
unzip -q "$dist/$name-debug.zip" -d "$scratch"
unzip -q "$dist/$src.zip" -d "$scratch/src"
(cd "$copy" && source_files . | while IFS= read -r file; do
    cmp -s "$file" "$scratch/src/$file" || echo "FAIL: $src.zip's $file is not that of the sources"
done) | grep . && status=1
if grep -rlF "$copy" "$scratch"; then
    fail "these files name the path of their build"
fi
cmp "$scratch/Sonabar.dll" "$copy/build/win32/bin/Sonabar.dll" || fail "the archive's Sonabar.dll is not the built one"
cmp "$scratch/check/Sonabar.dll" "$scratch/Sonabar.dll" || fail "check\\Sonabar.dll is not the archive's Sonabar.dll"
cmp "$scratch/Sonabar.pdb" "$copy/build/win32/bin/Sonabar.pdb" || fail "the PDB is not the built one"

cr=$(printf '\r')
for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt CHANGELOG.md BUILDINFO.txt; do
    same "$text's lines without CRLF" "$(grep -cv "$cr\$" "$scratch/$text")" 0
    same "$text's lines of other than printable ASCII" "$(tr -d '\r' < "$scratch/$text" | LC_ALL=C grep -c '[^ -~]')" 0
    same "$text's lines over 79 columns" "$(tr -d '\r' < "$scratch/$text" | awk 'length > 79' | wc -l)" 0
done
# A label as long as that of a changed tree's build 1000 commits after a
# release still fits.
same "README.txt's lines over 79 columns with a label of 36 characters" \
    "$(sed "s/@VERSION@/$(printf '%36s' '' | tr ' ' x)/g" "$copy/release/README.txt.in" | awk 'length > 79' | wc -l)" 0
for text in LICENSE CHANGELOG.md release/THIRD-PARTY-NOTICES.txt; do
    shipped=$(basename "$text")
    [ "$shipped" = LICENSE ] && shipped=LICENSE.txt
    tr -d '\r' < "$scratch/$shipped" | cmp -s - "$copy/$text" || fail "$shipped is not $text of the sources"
done
# The host developer's kit, as Notepad and both compilers read it.
for text in include/get_fft_sp.h include/host_interfaces.h example/minimal_host.c example/minimal_tonewerk.c; do
    case $text in
    include/*) source_file=sonabar/$text ;;
    *) source_file=examples/${text#example/} ;;
    esac
    same "$text's lines without CRLF" "$(grep -cv "$cr\$" "$scratch/$text")" 0
    same "$text's lines of other than printable ASCII" "$(tr -d '\r' < "$scratch/$text" | LC_ALL=C grep -c '[^ -~]')" 0
    tr -d '\r' < "$scratch/$text" | cmp -s - "$copy/$source_file" || fail "$text is not $source_file of the sources"
done
readme=$scratch/README.txt
same "README.txt's first line" "$(head -n 1 "$readme")" "$(printf 'Sonabar %s for 32-bit Windows\r' "$version")"
grep -qF "$(sha256sum "$scratch/Sonabar.dll" | cut -d ' ' -f 1)" "$readme" || fail "README.txt holds not the DLL's checksum"
same "README.txt's placeholders left" "$(grep -c @ "$readme")" 0
grep -q "^Sources: .*[a-z]" "$scratch/BUILDINFO.txt" || fail "BUILDINFO.txt names no sources"
same "BUILDINFO.txt's version" "$(sed -n 's/^Version: *//p' "$scratch/BUILDINFO.txt" | tr -d '\r')" "$version"
same "SOURCES.txt's label" "$(sed -n 's/^Label: //p' "$scratch/src/SOURCES.txt")" "$version"
same "SOURCES.txt's label of a changed copy" "$(sed -n 's/^Label if changed: //p' "$scratch/src/SOURCES.txt")" \
    "$(sh "$copy/release/version_label.sh" --describe "$copy" | sed -n 's/^Label if changed: //p')"
grep -q "^Source zip: *$src.zip, SHA-256" "$scratch/BUILDINFO.txt" || fail "BUILDINFO.txt names no source archive"
grep -qF "$(sha256sum "$dist/$src.zip" | cut -d ' ' -f 1)" "$scratch/BUILDINFO.txt" ||
    fail "BUILDINFO.txt holds not the source archive's checksum"

# The stripped HostApp.exe knows this release's Sonabar.dll by its hash,
# and takes the archive's for it.
dll_sha256=$(sha256sum "$scratch/Sonabar.dll" | cut -d ' ' -f 1)
LC_ALL=C grep -qaF "$dll_sha256" "$scratch/check/HostApp.exe" ||
    fail "check\\HostApp.exe does not carry the SHA-256 of the archive's Sonabar.dll"
version=$(cd "$scratch" && "$run_win32" 'check\HostApp.exe' --version --dll Sonabar.dll 2>&1 | tr -d '\r')
same "what check\\HostApp.exe --version says of the archive's Sonabar.dll" "$(printf '%s\n' "$version" | tail -n 1)" \
    "  this release's Sonabar.dll"

# As README.txt says, from the unpacked folder.
(cd "$scratch" && "$run_win32" 'check\HostApp.exe' --png check.png --csv check.csv >check.log 2>&1) ||
    fail "check\\HostApp.exe --png check.png failed: $(cat "$scratch/check.log")"
same "check.png's signature" "$(head -c 8 "$scratch/check.png" | od -An -tx1 | tr -d ' ')" 89504e470d0a1a0a
"$run_win32" "$hostapp" --quiet --csv "$scratch/expected.csv" >/dev/null 2>&1 || fail "$hostapp failed"
cmp "$scratch/check.csv" "$scratch/expected.csv" || fail "the check's levels are not those of $hostapp"
exit $status
