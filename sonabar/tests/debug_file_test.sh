#!/bin/sh
# The shipped Sonabar.dll holds no debug information and names its debug
# file, which holds it: the export's address reads back as its function and
# source line, under the sources' fixed name /src.
#
#   debug_file_test.sh SONABAR_DLL OBJDUMP NM ADDR2LINE
set -eu
dll=$1 objdump=$2 nm=$3 addr2line=$4
status=0

sections() { "$objdump" -h "$1" | awk '$1 ~ /^[0-9]+$/ { print $2 }'; }

if sections "$dll" | grep '^\.debug'; then
    echo "FAIL: $dll holds these debug sections"
    status=1
fi
if ! sections "$dll" | grep -qx '\.gnu_debuglink'; then
    echo "FAIL: $dll names no debug file"
    status=1
fi

# addr2line reads the lines from the debug file the DLL names, when its
# checksum is the one the DLL holds.
address=0x$("$nm" "$dll.debug" | awk '$3 == "_GetFFTSp@16" { print $1 }')
location=$("$addr2line" -f -e "$dll" "$address" | tr '\n' ' ')
case "$location" in
    "GetFFTSp@16 /src/sonabar/spectrum/get_fft_sp.cpp:"[0-9]*) echo "ok: $address is $location" ;;
    *) echo "FAIL: $address reads as \"$location\""; status=1 ;;
esac
exit $status
