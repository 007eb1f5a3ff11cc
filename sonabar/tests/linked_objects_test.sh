#!/bin/sh
# Sonabar.dll is made of its entry and of the whole of the archives that
# the Win32 tests link, and of nothing else but the kernel's import thunks:
# its PDB lists each object it links with the file it came from, and the
# two the linker makes itself, of the version resource and of its own.
#
#   linked_objects_test.sh LLVM_PDBUTIL LLVM_AR SONABAR_PDB ENTRY_OBJECT ARCHIVE...
set -eu
pdbutil=$1 ar=$2 pdb=$3 entry=$4
shift 4
modules=$(mktemp) expected=$(mktemp)
trap 'rm -f "$modules" "$expected"' EXIT

# "Mod 0001 | `vexa_if.obj`:" then "Obj: `/build/sonabar/libsonabar_internal.a`:"
"$pdbutil" dump -modules "$pdb" | sed -n -e 's/^ *Mod [0-9]* | `\(.*\)`:.*/\1/p' -e 's/^ *Obj: `\(.*\)`:.*/\1/p' |
    paste - - | grep -v 'libkernel32\.a$' | sort > "$modules"
{
    printf '%s\t%s\n' "/build/$entry" "/build/$entry" "* Linker *" "" \
        "/build/internal .obj file created from .res files" "/build/internal .obj file created from .res files"
    for archive in "$@"; do
        "$ar" t "$archive" | sed "s|\$|\t/build/$archive|"
    done
} | sort > "$expected"

if ! diff "$expected" "$modules"; then
    echo "linked_objects_test: Sonabar.dll links other objects than its entry and the tested archives" >&2
    exit 1
fi
echo "Sonabar.dll: $(wc -l < "$modules") objects, its entry and the whole of $*"
