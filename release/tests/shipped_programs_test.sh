#!/bin/sh
# The programs of an unpacked release as shipped files: none carries a COFF
# symbol table, and each has a version resource with Sonabar's product and
# company, the version label, numbers and flags that the label script says
# of the sources the release was built from, and a type, description and
# file name of its own.
#
#   shipped_programs_test.sh UNPACKED_DIR SOURCE_DIR LLVM_READOBJ RUN_WIN32 VERSION_STRINGS_EXE
set -eu
dir=$1 source=$2 readobj=$3 run_win32=$4 version_strings=$5
. "$(dirname "$0")/release_checks.sh"

# field INFO NAME: the value of NAME in what version_strings printed.
field() {
    printf '%s\n' "$1" | sed -n "s/^$2: //p"
}

for program in Sonabar.dll check/HostApp.exe check/Tonewerk.dll; do
    same "$program's COFF symbols" \
        "$("$readobj" --file-headers "$dir/$program" | awk '$1 == "PointerToSymbolTable:" || $1 == "SymbolCount:"' |
            tr -s ' \n' ' ')" " PointerToSymbolTable: 0x0 SymbolCount: 0 "
done

# Each named with its folder: a bare name is looked for beside
# version_strings.exe first, where the build's own Sonabar.dll is.
all=$(cd "$dir" && "$run_win32" "$version_strings" ./Sonabar.dll check/HostApp.exe check/Tonewerk.dll 2>&1) ||
    fail "version_strings failed: $all"
# version_info PROGRAM: what version_strings says of it.
version_info() {
    printf '%s\n' "$all" | tr -d '\r' | awk -v file="file: $1" '/^file: / { on = ($0 == file); next } on'
}
described=$(sh "$source/release/version_label.sh" --describe "$source")
label=$(field "$described" Label)
numbers=$(field "$described" "File version")
private=$(field "$described" "Private build")
dll=$(version_info ./Sonabar.dll)
for fixed in "file version" "product version"; do
    same "Sonabar.dll's $fixed" "$(field "$dll" "$fixed")" "$numbers"
done
same "Sonabar.dll's flags" "$(field "$dll" flags)" "$(field "$described" Flags)"
same "Sonabar.dll's PrivateBuild" "$(field "$dll" PrivateBuild)" "${private:-(none)}"
for string in FileVersion ProductVersion; do
    same "Sonabar.dll's $string" "$(field "$dll" $string)" "$label"
done
for program in check/HostApp.exe check/Tonewerk.dll; do
    info=$(version_info "$program")
    name=$(basename "$program")
    for shared in CompanyName ProductName FileVersion ProductVersion PrivateBuild "file version" \
        "product version" flags translation; do
        same "$name's $shared, as Sonabar.dll's" "$(field "$info" "$shared")" "$(field "$dll" "$shared")"
    done
    case "$(field "$info" LegalCopyright)" in
    "$(field "$dll" LegalCopyright)"*) echo "ok: $name's LegalCopyright begins as Sonabar.dll's" ;;
    *) fail "$name's LegalCopyright: \"$(field "$info" LegalCopyright)\"" ;;
    esac
    same "$name's OriginalFilename" "$(field "$info" OriginalFilename)" "$name"
    same "$name's InternalName" "$(field "$info" InternalName)" "${name%.*}"
    case "$name" in
    *.exe) same "$name's type" "$(field "$info" type)" application ;;
    *) same "$name's type" "$(field "$info" type)" DLL ;;
    esac
    description=$(field "$info" FileDescription)
    case "$description" in
    "" | "(none)" | "$(field "$dll" FileDescription)") fail "$name's description: \"$description\"" ;;
    *) echo "ok: $name's description: $description" ;;
    esac
done
exit $status
