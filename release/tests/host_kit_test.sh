#!/bin/sh
# The host developer's kit in the release archive, used as its first lines
# say: each example built in the unpacked archive's example folder by the
# mingw-w64 command its top comment gives, and by the MSVC one run through
# clang in cl mode, with nothing of the sources on the include path; then
# each host run under Wine beside the archive's Sonabar.dll with each
# Tonewerk.dll, the archive's check\Tonewerk.dll among them. A host of the
# kit prints what this build's minimal host prints beside the same
# modules, and a Tonewerk.dll of the kit gives the levels of the check
# tool's but for band 0, which shows bin 1, where there is only rounding.
#
#   host_kit_test.sh COPY_DIR SCRATCH_DIR RUN_WIN32 CLANG LLD_LINK
#                    KERNEL32_LIB USER32_LIB MINIMAL_HOST_EXE
# COPY_DIR is the root of the sources the release was built from, with its
# dist folder, whose archives carry the label of those sources. There is
# no MSVC here: cl's part is clang's cl mode with
# lld-link, and the SDK's is the stand-in windows.h of the MSVC-ABI tests
# and mingw-w64's import libraries under the names the SDK gives them,
# found through INCLUDE and LIB as a Developer Command Prompt sets them.
# Without a C runtime, the examples start at the entries of
# examples/tests, compiled beside them.
set -eu
copy=$1 scratch=$2 run_win32=$3 clang=$4 lld_link=$5 kernel32=$6 user32=$7 built_host=$8
. "$(dirname "$0")/release_checks.sh"
label=$(sh "$copy/release/version_label.sh" "$copy")

rm -rf "$scratch"
trap 'rm -rf "$scratch"' EXIT
sdk=$scratch/sdk
mkdir -p "$sdk" "$scratch/runs" "$scratch/bin"
# clang in cl mode runs the linker by the name lld-link.
ln -s "$lld_link" "$scratch/bin/lld-link"
cp "$copy/testing/windows_sdk/windows_declarations.h" "$sdk/windows.h"
cp "$copy/examples/tests/no_crt_host_entry.c" "$copy/examples/tests/no_crt_module_entry.c" "$sdk/"
cp "$kernel32" "$sdk/kernel32.lib"
cp "$user32" "$sdk/user32.lib"

# command_in FILE PROGRAM: sets command to the one line of FILE's top
# comment that runs PROGRAM, without its line end and indent.
command_in() {
    command=$(tr -d '\r' < "$1" | sed -n "s/^ *\($2 .*\)/\1/p")
    [ "$(printf '%s\n' "$command" | grep -c .)" -eq 1 ] || fail "$1 gives not one $2 command: \"$command\""
}

# build TOOLCHAIN SOURCE ENTRY_SOURCE ENTRY: SOURCE of the archive unpacked
# for TOOLCHAIN built by the command it gives for it; with cl, that
# command by clang in cl mode without a C runtime, starting at ENTRY of
# ENTRY_SOURCE.
build() {
    folder=$scratch/$1/example
    log=$scratch/$1-$2.log
    case $1 in
    mingw)
        command_in "$folder/$2" i686-w64-mingw32-gcc
        (cd "$folder" && sh -c "$command") >"$log" 2>&1 || fail "$command failed: $(cat "$log")"
        ;;
    cl)
        command_in "$folder/$2" cl
        # cl's arguments as given, their backslashes this system's slashes;
        # cl's default floating point, SSE2, which clang's cl mode does not
        # share; and what stands in for the C runtime, its source named by
        # a relative path, as cl mode takes one that begins with a slash
        # for an option.
        arguments=$(printf '%s\n' "${command#cl }" | tr '\\' /)
        (cd "$folder" && PATH=$scratch/bin:$PATH INCLUDE=$sdk LIB=$sdk sh -c "\"\$@\" $arguments ../../sdk/$3 \
            /link /entry:$4 /nodefaultlib kernel32.lib /safeseh:no" sh "$clang" --driver-mode=cl \
            --target=i686-pc-windows-msvc -fuse-ld=lld /U__i386__ /arch:SSE2 /GS- /Zl) >"$log" 2>&1 ||
            fail "$command failed: $(cat "$log")"
        ;;
    esac
}

for toolchain in mingw cl; do
    unzip -q "$copy/build/dist/Sonabar-$label-win32.zip" -d "$scratch/$toolchain"
    build $toolchain minimal_host.c no_crt_host_entry.c MinimalHostStart
    build $toolchain minimal_tonewerk.c no_crt_module_entry.c MinimalTonewerkEntry
done

# run HOST_EXE TONEWERK_DLL: sets levels to "levels:" and the levels
# HOST_EXE prints beside the archive's Sonabar.dll and TONEWERK_DLL, copied
# into a folder of their own, and hz to the bands' frequencies; fails
# unless it exits with 0 and prints a line "band J, HZ Hz: LEVEL" for each
# of the 32 bands, or when either was not built.
runs=0
run() {
    levels= hz=
    [ -f "$1" ] && [ -f "$2" ] || { fail "no $1 or no $2 to run"; return; }
    runs=$((runs + 1))
    folder=$scratch/runs/$runs
    mkdir "$folder"
    cp "$scratch/mingw/Sonabar.dll" "$1" "$folder/"
    cp "$2" "$folder/Tonewerk.dll"
    (cd "$folder" && "$run_win32" "$(basename "$1")" >out.txt 2>err.txt) || fail "$1 beside $2 ended with $?"
    printed=$(tr -d '\r' < "$folder/out.txt")
    bands=$(printf '%s\n' "$printed" | awk '$0 != "band " (NR - 1) ", " $3 " Hz: " $5 || $3 !~ /^[0-9]+\.[0-9]$/ ||
        $5 !~ /^-?[0-9]+$/ { exit 1 } END { print NR }') && [ "$bands" -eq 32 ] ||
        { fail "$1 beside $2 printed \"$printed\" $(cat "$folder/err.txt")"; return; }
    levels="levels: $(printf '%s\n' "$printed" | awk '{ print $5 }' | paste -sd ' ')"
    hz=$(printf '%s\n' "$printed" | awk '{ print $3 }' | paste -sd ' ')
}

# but_band_0 LEVELS: the levels of bands 1 to 31. Band 0 shows bin 1, where
# the block has only the transform's rounding: a transform that works in
# x87 double, as GCC builds the C one, rounds in the x87 precision of the
# host's thread, 64 bits under the mingw-w64 runtime and 53 without it.
but_band_0() {
    printf '%s\n' "$1" | cut -d ' ' -f 3-
}

# near A B: whether each level of A but band 0's is within 1 of B's.
near() {
    printf '%s\n%s\n' "$1" "$2" | awk 'NR == 1 { for (i = 3; i <= NF; i++) a[i] = $i; n = NF }
        NR == 2 { if (NF != n) exit 1; for (i = 3; i <= NF; i++) if ($i - a[i] > 1 || a[i] - $i > 1) exit 1 }'
}

check=$scratch/mingw/check/Tonewerk.dll
run "$built_host" "$check"
reference=$levels
reference_hz=$hz
printf '%s\n' "$reference" | grep -q ' [1-9]' || fail "beside the check tool's Tonewerk.dll: \"$reference\""
for tonewerk in "$check" "$scratch/mingw/example/Tonewerk.dll" "$scratch/cl/example/Tonewerk.dll"; do
    run "$built_host" "$tonewerk"
    expected=$levels
    near "$expected" "$reference" || fail "beside $tonewerk: \"$expected\", the check tool's: \"$reference\""
    for host in "$scratch/mingw/example/minimal_host.exe" "$scratch/cl/example/minimal_host.exe"; do
        run "$host" "$tonewerk"
        same "the bands' frequencies of $host" "$hz" "$reference_hz"
        if [ "$tonewerk" = "$check" ]; then
            same "$host beside $tonewerk" "$levels" "$expected"
        else
            same "$host beside $tonewerk" "$(but_band_0 "$levels")" "$(but_band_0 "$expected")"
        fi
    done
done
exit $status
