#!/usr/bin/env bash
# A library planted beside the game never runs inside it. A copy of the game sits in a folder
# with a stranger's oleacc.dll, as in a Downloads folder; Wine is told to prefer a library it
# finds on the search path over its own (Windows' order); the game is started and asked for its
# accessibility objects, as a screen reader asks, which makes it load Active Accessibility.
# The planted library leaves a mark when it is loaded; the game must answer from System32's.
# Expects DISPLAY, WINEPREFIX and a running wineserver (see scripts/windows-test.sh).
# Usage: planted_library_wine.sh BUILD_DIR
set -euo pipefail
build=$1
say() { echo "planted library (Windows): $*"; }
fail() { say "$*" >&2; exit 1; }
source "$(dirname "$0")/../scripts/xwindows.sh"

folder="$WINEPREFIX/drive_c/users/Public/Downloads/korvax-planted"
rm -rf "$folder"
mkdir -p "$folder"
cp "$build/app/korvax-zuzizidu.exe" "$build/planted/oleacc.dll" "$folder/"
mark="$folder/planted-library-ran"
game_pid=""
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; rm -rf "$folder"; true' EXIT

(cd "$folder" && WINEDLLOVERRIDES="$WINEDLLOVERRIDES;oleacc=n,b" exec wine korvax-zuzizidu.exe >/dev/null 2>&1) &
game_pid=$!
keys "$(window 'Welcome to Korvax Zuzizidu!')" Return
keys "$(window 'Sign on the dotted line for Korvax!')" Escape
title=$(window 'Korvax Zuzizidu')
answered=0
answer=$(wine "$build/tests/planted_dll/accessibility_probe.exe" 'Korvax Zuzizidu' 2>&1 | tr -d '\r') || answered=$?
[ ! -e "$mark" ] || fail "the oleacc.dll planted beside the game ran inside it"
[ "$answered" = 0 ] || fail "the game gave no accessibility object (${answer})"
say "asked for its accessibility objects, the game answered from System32's oleacc.dll; the one beside it never ran"

keys "$title" alt Down Return
keys "$(window 'Korvax Zuzizidu' "$title")" Return
ended "$game_pid" || fail "the game did not end with status 0"
game_pid=""
