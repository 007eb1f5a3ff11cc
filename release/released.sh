# What release/released.txt records of each released version, for the
# scripts that read it; they source this file.

# released_versions RECORD: every version RECORD holds, one per line, the
# newest first.
released_versions() {
    sed -n 's/^Version: *//p' "$1" | sort -r -V
}

# released_commit RECORD VERSION: the commit RECORD gives for VERSION;
# nothing when it gives none.
released_commit() {
    awk -v version="$2" '/^Version:/ { found = ($2 == version) } found && /^Commit:/ { print $2; exit }' "$1" |
        grep -x '[0-9a-f]\{40\}' || true
}
