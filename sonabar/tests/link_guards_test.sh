#!/bin/sh
# The DLL's link matches nothing by guesswork. Each guard is shown on stubs
# linked with the DLL's own options:
# - Sonabar.def states GetFFTSp's 16 bytes of arguments: a GetFFTSp of the
#   right signature links, and one with 12 bytes of arguments fails.
# - A variable of another DLL used without dllimport fails to link, where
#   the linker would otherwise import it unasked (--disable-auto-import):
#   the same stub links once that one option is left out.
#
#   link_guards_test.sh SCRATCH_DIR CLANG LLD SONABAR_DEF KERNEL32_LIB COMPILE_OPTIONS... -- LINK_OPTIONS...
set -eu
scratch=$1 clang=$2 lld=$3 def=$4 kernel32=$5
shift 5
compile_options=""
while [ "$1" != "--" ]; do
    compile_options="$compile_options $1"
    shift
done
shift
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
status=0
entry='extern "C" int __stdcall DllMain(void*, unsigned, void*) { return 1; }'

# compile NAME SOURCE: NAME.obj of the C++ SOURCE.
compile() {
    printf '%s\n%s\n' "$2" "$entry" > "$scratch/$1.cpp"
    $clang $compile_options -c "$scratch/$1.cpp" -o "$scratch/$1.obj"
}

# link NAME LINK_OPTIONS...: NAME.dll of NAME.obj, linked as Sonabar.dll is,
# with data.dll's import library; the linker's messages in link.log.
link() {
    name=$1
    shift
    "$lld" "$@" -o "$scratch/$name.dll" "$scratch/$name.obj" "$def" "$scratch/libdata.a" "$kernel32" \
        > "$scratch/link.log" 2>&1
}

# links NAME WHAT LINK_OPTIONS...: NAME.obj must link.
links() {
    name=$1 what=$2
    shift 2
    if link "$name" "$@"; then
        echo "ok: $what links"
    else
        echo "FAIL: $what does not link:"
        cat "$scratch/link.log"
        status=1
    fi
}

# refused NAME WHAT PATTERN LINK_OPTIONS...: NAME.obj must fail to link, for
# the reason the linker's message matching PATTERN gives.
refused() {
    name=$1 what=$2 pattern=$3
    shift 3
    if link "$name" "$@"; then
        echo "FAIL: $what links"
        status=1
    elif grep -q "$pattern" "$scratch/link.log"; then
        echo "ok: $what fails: $(grep -m 1 "$pattern" "$scratch/link.log")"
    else
        echo "FAIL: $what fails for another reason:"
        cat "$scratch/link.log"
        status=1
    fi
}

# A DLL that exports a variable, for the stub that uses it.
compile data 'extern "C" __declspec(dllexport) int nShared; int nShared;'
"$lld" "$@" -o "$scratch/data.dll" --out-implib="$scratch/libdata.a" "$scratch/data.obj" "$kernel32"

compile sixteen 'extern "C" void __stdcall GetFFTSp(void*, void*, int, int) {}'
links sixteen "a GetFFTSp of 16 bytes" "$@"
compile twelve 'extern "C" void __stdcall GetFFTSp(void*, void*, int) {}'
refused twelve "a GetFFTSp of 12 bytes" "GetFFTSp@16" "$@"
compile undeclared 'extern "C" int nShared; extern "C" void __stdcall GetFFTSp(void*, void*, int, int) { nShared = 1; }'
refused undeclared "a variable of another DLL used without dllimport" "undefined symbol: _nShared" "$@"

# The same stub and options, but for --disable-auto-import.
guarded=
for option; do
    shift
    if [ "$option" = --disable-auto-import ]; then
        guarded=1
    else
        set -- "$@" "$option"
    fi
done
if [ -z "$guarded" ]; then
    echo "FAIL: the DLL is linked without --disable-auto-import"
    status=1
else
    links undeclared "without --disable-auto-import, the same stub" "$@"
fi
exit $status
