#!/usr/bin/env bash
# The Windows installer under Wine, silently, as a player's machine would take it: it installs
# the game for the one player, with a Start-menu entry and an Apps & features entry; the
# installed game shows its greeting and ends through File > Exit; the uninstaller removes the
# game, the entry and the shortcut, and leaves the player's results in C:\Tendrel\korvax.
# Expects DISPLAY, WINEPREFIX and a running wineserver (see scripts/windows-test.sh).
# Usage: installer_wine.sh BUILD_DIR
set -euo pipefail
build=$1
setup=$(ls "$build"/korvax-zuzizidu-*-setup.exe)
drive_c="$WINEPREFIX/drive_c"
say() { echo "installer (Windows): $*"; }
fail() { say "$*" >&2; exit 1; }
source "$(dirname "$0")/../scripts/xwindows.sh"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KorvaxZuzizidu'
log=$(mktemp)
game_pid=""
trap 'rm -f "$log"; [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; true' EXIT

# Wine's helpers keep a pipe open after a program ends: its output goes to a file.
registry() { wine reg query "$key" >"$log" 2>&1 && tr -d '\r' <"$log" || true; }
installed() { find "$drive_c/users" -path '*/AppData/Local/Programs/Korvax Zuzizidu/korvax-zuzizidu.exe' 2>/dev/null | head -n 1; }
shortcut() { find "$drive_c/users" -path '*/Start Menu/Programs/Korvax Zuzizidu.lnk' 2>/dev/null | head -n 1; }

wine "$setup" /S >"$log" 2>&1 || fail "the installer failed: $(cat "$log")"
program=$(installed)
[ -n "$program" ] || fail "the game was not installed under the player's AppData\\Local\\Programs"
folder=$(dirname "$program")
for file in README.md LICENSE uninstall.exe; do [ -f "$folder/$file" ] || fail "$file was not installed"; done
[ -n "$(shortcut)" ] || fail "no Start-menu entry \"Korvax Zuzizidu\""
entry=$(registry)
for value in 'DisplayName    REG_SZ    Korvax Zuzizidu' 'DisplayVersion    REG_SZ    ' 'Publisher    REG_SZ    Hollowquill' \
             'UninstallString    REG_SZ    ' 'QuietUninstallString    REG_SZ    ' 'DisplayIcon    REG_SZ    ' \
             'EstimatedSize    REG_DWORD    '; do
    grep -qF "$value" <<<"$entry" || fail "the Apps & features entry lacks \"$value\": $entry"
done
say "installed in $folder, with a Start-menu entry and an Apps & features entry"

# The installed game starts and ends as the player's would.
wine "$program" >/dev/null 2>&1 &
game_pid=$!
keys "$(window 'Welcome to Korvax Zuzizidu!')" Return
keys "$(window 'Sign on the dotted line for Korvax!')" Escape
title=$(window 'Korvax Zuzizidu')
keys "$title" alt Down Return
keys "$(window 'Korvax Zuzizidu' "$title")" Return
ended "$game_pid" || fail "the installed game did not end with status 0"
game_pid=""
say "the installed game greets the player and leaves through File > Exit"

# The player's results are not the installer's to remove.
mkdir -p "$drive_c/Tendrel/korvax"
printf '"Korvax",5.5\r\n"Draymor",5.25\r\n' >"$drive_c/Tendrel/korvax/shows.txt"
before=$(od -An -tx1 "$drive_c/Tendrel/korvax/shows.txt")
# The uninstaller copies itself away and runs from there: its removals are waited for.
wine "$folder/uninstall.exe" /S >"$log" 2>&1 || fail "the uninstaller failed: $(cat "$log")"
for _ in $(seq "$xwait_limit"); do [ -e "$folder" ] || break; sleep 0.1; done
[ ! -e "$folder" ] || fail "the uninstaller left $folder: $(ls "$folder")"
[ -z "$(shortcut)" ] || fail "the uninstaller left the Start-menu entry"
[ -z "$(registry | grep DisplayName)" ] || fail "the uninstaller left the Apps & features entry"
[ "$(od -An -tx1 "$drive_c/Tendrel/korvax/shows.txt")" = "$before" ] || fail "the uninstaller touched shows.txt"
rm -rf "$drive_c/Tendrel"
say "the uninstaller removed the game and its entries, and left C:\\Tendrel\\korvax\\shows.txt as it was"
