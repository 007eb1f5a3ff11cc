#!/bin/sh
# Sonabar.def states GetFFTSp's 16 bytes of arguments, and the DLL's link
# matches nothing by guesswork: a GetFFTSp of the right signature links
# with the DLL's own options, and one with 12 bytes of arguments fails.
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
status=0

# link ARGUMENTS LINK_OPTIONS...: a DLL of a GetFFTSp taking ARGUMENTS,
# linked as Sonabar.dll is.
link() {
    arguments=$1
    shift
    printf 'extern "C" void __stdcall GetFFTSp(%s) {}\nextern "C" int __stdcall DllMain(void*, unsigned, void*) { return 1; }\n' \
        "$arguments" > "$scratch/stub.cpp"
    $clang $compile_options -c "$scratch/stub.cpp" -o "$scratch/stub.obj" &&
        "$lld" "$@" -o "$scratch/stub.dll" "$scratch/stub.obj" "$def" "$kernel32" > "$scratch/link.log" 2>&1
}

if link "void*, void*, int, int" "$@"; then
    echo "ok: a GetFFTSp of 16 bytes links"
else
    echo "FAIL: a GetFFTSp of 16 bytes does not link:"
    cat "$scratch/link.log"
    status=1
fi
if link "void*, void*, int" "$@"; then
    echo "FAIL: a GetFFTSp of 12 bytes links as the export"
    status=1
elif grep -q "GetFFTSp@16" "$scratch/link.log"; then
    echo "ok: a GetFFTSp of 12 bytes fails: $(grep -m 1 GetFFTSp@16 "$scratch/link.log")"
else
    echo "FAIL: a GetFFTSp of 12 bytes fails for another reason:"
    cat "$scratch/link.log"
    status=1
fi
exit $status
