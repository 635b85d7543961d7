#!/usr/bin/env bash
# Plays the real game end to end on a virtual X screen and, where strace is at hand, checks from
# its system calls that every results write is durable: the temporary file is synced before it
# is renamed over shows.txt, and the folder is synced after the rename.
# Usage: end_to_end.sh GAME SCREENSHOT_FOLDER WINDOW_LAYOUT
set -euo pipefail
game=$1
shots=$2
layout=$3
say() { echo "end-to-end: $*"; }

if ! command -v strace >/dev/null || ! strace -qq -e trace=none true 2>/dev/null; then
    say "strace cannot trace here; the game is played without the durability check"
    exec bash "$(dirname "$0")/../scripts/try-headless.sh" "$game" "$shots" "$layout"
fi

trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
KORVAX_TRACE=$trace bash "$(dirname "$0")/../scripts/try-headless.sh" "$game" "$shots" "$layout"

awk '
    # strace -y shows each descriptor with its path: fsync(7</home/x/Tendrel/korvax/.korvax-results-….tmp>) = 0
    /fsync\([0-9]+<[^>]*\/\.korvax-results-[0-9a-f]+\.tmp>\) = 0/ {
        match($0, /\.korvax-results-[0-9a-f]+\.tmp/); synced[substr($0, RSTART, RLENGTH)] = 1
    }
    /rename[a-z0-9]*\(.*"\.korvax-results-[0-9a-f]+\.tmp".*"shows\.txt"(, [0-9]+)?\) = 0/ {
        match($0, /\.korvax-results-[0-9a-f]+\.tmp/); name = substr($0, RSTART, RLENGTH)
        if (!(name in synced)) { print "end-to-end: " name " was renamed over shows.txt before it was synced"; bad = 1 }
        renames++; pending = 1
    }
    /fsync\([0-9]+<[^>]*\/korvax>\) = 0/ { if (pending) { folders++; pending = 0 } }
    END {
        if (renames < 2) { print "end-to-end: expected two results writes in the trace, saw " renames + 0; bad = 1 }
        if (folders != renames) { print "end-to-end: the folder was synced after " folders + 0 " of " renames + 0 " renames"; bad = 1 }
        if (!bad) print "end-to-end: " renames " results writes, each synced before its rename and the folder after it"
        exit bad
    }
' "$trace"
