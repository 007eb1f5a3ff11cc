#!/bin/sh
# Runs the real tools/setup with stand-ins for dpkg, dpkg-query, apt-get and
# id first on PATH, once for each state a machine can be in, and checks what
# it asked of them, in order, what it printed and what it left installed.
# The stand-in apt-get knows only the Debian packages in debian_packages.
#
#   setup_test.sh PATH_OF_TOOLS_SETUP
set -u
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tool_checks.sh"

# A machine: its user, its foreign architectures, its installed packages,
# the apt step that fails, and, if given, the packages dpkg knows in
# another state, as PACKAGE=STATE (words separated by blanks; "" for none).
machine() {
    case_name=$1
    export STANDIN="$work/$1" STANDIN_UID=$2
    export STANDIN_DEBIAN_PACKAGES="$here/debian_packages"
    mkdir -p "$STANDIN"
    : > "$STANDIN/calls"
    printf '%s\n' $3 > "$STANDIN/archs"
    printf '%s\n' $4 > "$STANDIN/installed"
    printf '%s\n' $5 > "$STANDIN/fail"
    printf '%s\n' ${6-} > "$STANDIN/states"
    sed -i '/^$/d' "$STANDIN/archs" "$STANDIN/installed" "$STANDIN/fail" "$STANDIN/states"
}

run_setup() {
    : > "$STANDIN/calls"
    PATH="$here/standin:$PATH" sh "$setup" > "$STANDIN/out" 2> "$STANDIN/err"
    status=$?
}

# Every call but the package queries, one per line.
changes() {
    grep -v '^dpkg-query ' "$STANDIN/calls"
}

expect_changes() {
    expected=$(printf '%s\n' "$@")
    [ "$(changes)" = "$expected" ] || fail "calls were:
$(changes)
expected:
$expected"
}

expect_status() {
    case "$1" in
    0) [ "$status" -eq 0 ] || fail "exit status $status, expected 0; it said: $(cat "$STANDIN/err")" ;;
    nonzero) [ "$status" -ne 0 ] || fail "exit status 0, expected a failure" ;;
    esac
}

# The packages the script asks about on a machine that has none.
machine survey 0 "" "" ""
run_setup
wanted=$(sed -n 's/^dpkg-query -W -f=[^ ]* //p' "$STANDIN/calls" | tr '\n' ' ' | sed 's/ $//')
[ -n "$wanted" ] || fail "it asked about no package"
case " $wanted " in *" wine32:i386 "*) ;; *) fail "wine32:i386 is not among: $wanted" ;; esac

# A new machine: the architecture, the lists, then every package.
machine fresh 0 "" "" ""
run_setup
expect_status 0
expect_changes "dpkg --print-foreign-architectures" "dpkg --add-architecture i386" "apt-get update -qq" \
    "apt-get install -y -qq --no-install-recommends $wanted"
[ "$(tr '\n' ' ' < "$STANDIN/installed" | sed 's/ $//')" = "$wanted" ] || fail "installed: $(cat "$STANDIN/installed")"

# Run again there, and on a machine with everything: dpkg is asked, nothing
# else, and it needs no root.
run_setup
expect_status 0
expect_changes
machine complete 1000 "i386" "$wanted" ""
run_setup
expect_status 0
expect_changes
[ ! -s "$STANDIN/out" ] && [ ! -s "$STANDIN/err" ] || fail "it printed: $(cat "$STANDIN/out" "$STANDIN/err")"

# Some present: an update, then only what is missing.
some=$(printf '%s\n' $wanted | grep -v '^wine' | tr '\n' ' ')
machine some 0 "i386" "$some" ""
run_setup
expect_status 0
expect_changes "dpkg --print-foreign-architectures" "apt-get update -qq" \
    "apt-get install -y -qq --no-install-recommends wine wine32:i386"

# Half installed, as an interrupted install leaves a package (unpacked, or
# half-configured), or removed with its configuration kept: missing. Held
# at its version: installed.
others=$(printf '%s\n' $wanted | grep -vx 'wine\|wine32:i386\|sox\|tmux' | tr '\n' ' ')
machine half 0 "i386" "$others" "" "wine=iU wine32:i386=iF sox=rc tmux=hi"
run_setup
expect_status 0
expect_changes "dpkg --print-foreign-architectures" "apt-get update -qq" \
    "apt-get install -y -qq --no-install-recommends wine wine32:i386 sox"

# Not root: one line that names what is missing and how to install it, and
# nothing changed.
machine user 1000 "" "$some" ""
run_setup
expect_status nonzero
expect_changes
[ "$(wc -l < "$STANDIN/err")" -eq 1 ] || fail "it said more or less than one line: $(cat "$STANDIN/err")"
for name in wine wine32:i386 sudo "$setup"; do
    grep -qF -- "$name" "$STANDIN/err" || fail "'$name' is not in: $(cat "$STANDIN/err")"
done
[ ! -s "$STANDIN/archs" ] || fail "the architecture was added"

# The command it names runs as pasted into a shell, from a clone whose path
# holds a blank and a quote.
machine pasted 1000 "" "$some" ""
clone="$work/the team's clone"
mkdir -p "$clone/tools"
cp "$setup" "$clone/tools/setup"
PATH="$here/standin:$PATH" sh "$clone/tools/setup" 2> "$STANDIN/err"
command=$(sed -n 's/.* install them as root with: //p' "$STANDIN/err")
PATH="$here/standin:$PATH" sh -c "$command" || fail "the command failed: $command"
expect_lines "sudo was given" "$STANDIN/sudo" "$clone/tools/setup"

# No network: apt's own message and a failure, and no install.
machine offline 0 "" "" "update"
run_setup
expect_status nonzero
expect_changes "dpkg --print-foreign-architectures" "dpkg --add-architecture i386" "apt-get update -qq"
grep -q "^E: Failed to fetch" "$STANDIN/err" || fail "apt's message is missing: $(cat "$STANDIN/err")"

# A package apt does not know: its message, a failure, nothing installed.
machine unknown 0 "i386" "$some" ""
grep -vx wine "$here/debian_packages" > "$STANDIN/debian_packages"
STANDIN_DEBIAN_PACKAGES="$STANDIN/debian_packages"
run_setup
expect_status nonzero
grep -qx "E: Unable to locate package wine" "$STANDIN/err" || fail "apt's message is missing: $(cat "$STANDIN/err")"
[ "$(tr '\n' ' ' < "$STANDIN/installed")" = "$some" ] || fail "installed: $(cat "$STANDIN/installed")"

finish "setup: every machine state as expected"
