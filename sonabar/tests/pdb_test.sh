#!/bin/sh
# Sonabar.dll's symbols as a Windows debugger finds them: the DLL's CodeView
# record names Sonabar.pdb with the GUID and age that PDB carries, and
# through it an address inside GetFFTSp reads as GetFFTSp at its source
# line under /src, and every function of the library as itself.
#
#   pdb_test.sh SONABAR_DLL LLVM_READOBJ LLVM_PDBUTIL LLVM_SYMBOLIZER LLVM_CXXFILT
# with Sonabar.pdb beside SONABAR_DLL, where the user puts it.
set -eu
dll=$1 readobj=$2 pdbutil=$3 symbolizer=$4 cxxfilt=$5
pdb=${dll%.dll}.pdb
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# The GUID as the PDB writes it: the first three fields of the record's
# bytes little-endian, the rest as they come.
guid=$("$readobj" --coff-debug-directory "$dll" | sed -n 's/.*PDBGUID: (\(.*\))/\1/p' |
    awk '{ printf "{%s%s%s%s-%s%s-%s%s-%s%s-%s%s%s%s%s%s}\n", $4, $3, $2, $1, $6, $5, $8, $7, $9, $10, $11, $12, $13, $14, $15, $16 }')
age=$("$readobj" --coff-debug-directory "$dll" | sed -n 's/.*PDBAge: //p')
summary=$("$pdbutil" dump -summary "$pdb")
echo "$summary" | grep -qxF "  GUID: $guid" || fail "the DLL names GUID $guid; the PDB says: $(echo "$summary" | grep GUID)"
echo "$summary" | grep -qxF "  Age: $age" || fail "the DLL names age $age; the PDB says: $(echo "$summary" | grep Age)"

base=$("$readobj" --file-headers "$dll" | sed -n 's/^ *ImageBase: //p')
text=$("$readobj" --sections "$dll" | awk '/Name: .text / { found = 1 } found && /VirtualAddress:/ { print $2; exit }')

# symbolize RVA: the function and the file:line the debug archive gives.
symbolize() { "$symbolizer" --functions=short --obj="$dll" $(printf '0x%x' $((base + $1))) | head -n 2 | tr '\n' ' '; }

rva=$("$readobj" --coff-exports "$dll" | awk '/Name: GetFFTSp$/ { found = 1 } found && /RVA:/ { print $2; exit }')
location=$(symbolize $((rva + 1)))
case "$location" in
"GetFFTSp /src/sonabar/get_fft_sp.cpp:"[0-9]*) echo "ok: GetFFTSp+1 reads as $location" ;;
*) fail "GetFFTSp+1 reads as \"$location\"" ;;
esac

# Every function the PDB makes public, an address inside it.
functions=0
publics=$("$pdbutil" dump -publics "$pdb" | awk '
    /S_PUB32/ { name = $NF; gsub("`", "", name) }
    /flags = function, addr = 0001:/ { split($NF, at, ":"); print name, at[2] + 0 }')
while read -r name offset; do
    case "$name" in
    __Z*) plain=$("$cxxfilt" "${name#_}") plain=${plain%%(*} ;;
    *) plain=${name#_} plain=${plain%@*} ;;
    esac
    function=$(symbolize $((text + offset + 1)))
    [ "${function%% *}" = "$plain" ] || fail "$name, at .text+$offset, reads as \"$function\""
    functions=$((functions + 1))
done <<END
$publics
END
[ $functions -ge 10 ] || fail "only $functions functions are public in $pdb"
[ $status -eq 0 ] && echo "ok: the $functions functions of $pdb read as themselves"
exit $status
