#!/bin/sh
# The programs of an unpacked release as shipped files: none carries a COFF
# symbol table, and each has a version resource with Sonabar's product,
# version and company, and a type, description and file name of its own.
#
#   shipped_programs_test.sh UNPACKED_DIR VERSION LLVM_READOBJ RUN_WIN32 VERSION_STRINGS_EXE
set -eu
dir=$1 version=$2 readobj=$3 run_win32=$4 version_strings=$5
. "$(dirname "$0")/checks.sh"

# field INFO NAME: the value of NAME in what version_strings printed.
field() {
    printf '%s\n' "$1" | sed -n "s/^$2: //p"
}

for program in Sonabar.dll check/HostApp.exe check/Tonewerk.dll; do
    same "$program's COFF symbols" \
        "$("$readobj" --file-headers "$dir/$program" | awk '$1 == "PointerToSymbolTable:" || $1 == "SymbolCount:"' |
            tr -s ' \n' ' ')" " PointerToSymbolTable: 0x0 SymbolCount: 0 "
done

all=$(cd "$dir" && "$run_win32" "$version_strings" Sonabar.dll check/HostApp.exe check/Tonewerk.dll 2>&1) ||
    fail "version_strings failed: $all"
# version_info PROGRAM: what version_strings says of it.
version_info() {
    printf '%s\n' "$all" | tr -d '\r' | awk -v file="file: $1" '/^file: / { on = ($0 == file); next } on'
}
dll=$(version_info Sonabar.dll)
same "Sonabar.dll's ProductVersion" "$(field "$dll" ProductVersion)" "$version"
for program in check/HostApp.exe check/Tonewerk.dll; do
    info=$(version_info "$program")
    name=$(basename "$program")
    for shared in CompanyName ProductName ProductVersion "product version" flags translation; do
        same "$name's $shared, as Sonabar.dll's" "$(field "$info" "$shared")" "$(field "$dll" "$shared")"
    done
    case "$(field "$info" LegalCopyright)" in
    "$(field "$dll" LegalCopyright)"*) echo "ok: $name's LegalCopyright begins as Sonabar.dll's" ;;
    *) fail "$name's LegalCopyright: \"$(field "$info" LegalCopyright)\"" ;;
    esac
    same "$name's FileVersion" "$(field "$info" FileVersion)" "$version"
    same "$name's fixed file version" "$(field "$info" "file version")" "$version.0"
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
