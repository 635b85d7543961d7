#!/usr/bin/env bash
# The Windows installer under Wine, silently, through the states a player's machine goes
# through: a first install, the game running at install and at uninstall, an upgrade, a chosen
# folder that holds the player's own README.md and LICENSE, the uninstaller of a stale copy
# elsewhere, and the last uninstall. After each step the game's files, the Apps & features
# entry and the Start-menu shortcut are where they must be; the player's own files and
# results in C:\Tendrel\korvax are never touched.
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
entry_log=$(mktemp)  # the registry's answers, apart from what the programs print
game_pid=""
trap 'rm -f "$log" "$entry_log"; [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; true' EXIT

# Wine's helpers keep a pipe open after a program ends: their output goes to a file. The entry
# is read once for each check; where it must be there, a query that fails (reg.exe does now
# and then on a busy machine) is asked again.
entry() {
    local attempt
    for attempt in 1 2 3; do
        if wine reg query "$key" >"$entry_log" 2>&1; then
            tr -d '\r' <"$entry_log"
            return 0
        fi
        [ "${1:-}" = expected ] || return 0
        sleep 1
    done
}
value_of() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$2"; }
windows_path() { winepath -w "$1" 2>/dev/null | tr -d '\r'; }
profile="$drive_c/users/$(id -un)"  # Wine names the player's profile after the account
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Korvax Zuzizidu.lnk"
# A .lnk keeps its target and description as UTF-16 strings.
shortcut_text() { strings -el "$shortcut" 2>/dev/null || true; }
default_folder="$profile/AppData/Local/Programs/Korvax Zuzizidu"
documents="$drive_c/users/Public/Documents"
stale="$drive_c/stale-copy"

# What must hold with the game installed in a folder: its files, an entry that names that
# folder and is complete, and a shortcut to its program.
installed_in() {
    local folder=$1 where file value found
    where=$(windows_path "$folder")
    for file in korvax-zuzizidu.exe README.md LICENSE uninstall.exe; do
        [ -f "$folder/$file" ] || fail "$2: $file is missing in $where"
    done
    found=$(entry expected)
    [ "$(value_of InstallLocation "$found")" = "$where" ] ||
        fail "$2: the entry names $(value_of InstallLocation "$found"), not $where: $found"
    for value in DisplayName DisplayVersion VersionMajor VersionMinor Publisher DisplayIcon UninstallString \
                 QuietUninstallString EstimatedSize InstallDate; do
        [ -n "$(value_of "$value" "$found")" ] || fail "$2: the entry has no $value: $found"
    done
    [[ $(value_of InstallDate "$found") =~ ^20[0-9]{6}$ ]] || fail "$2: InstallDate is $(value_of InstallDate "$found")"
    [ "$(value_of EstimatedSize "$found")" != 0x0 ] || fail "$2: EstimatedSize is 0"
    grep -qF "$where\\korvax-zuzizidu.exe" <<<"$(shortcut_text)" || fail "$2: the shortcut does not start $where\\korvax-zuzizidu.exe"
    grep -qF "Book a wrestling card" <<<"$(shortcut_text)" || fail "$2: the shortcut has no description"
}
nothing_installed() {
    [ -z "$(entry)" ] || fail "$1: an Apps & features entry is left: $(entry)"
    [ ! -e "$shortcut" ] || fail "$1: the Start-menu shortcut is left"
}
# The player's own files beside a chosen folder, and their results: byte for byte as before.
players_files() { cat "$documents/README.md" "$documents/LICENSE" "$drive_c/Tendrel/korvax/shows.txt" | od -An -tx1; }

start_game() {
    wine "$1/korvax-zuzizidu.exe" >/dev/null 2>&1 &
    game_pid=$!
    keys "$(window 'Welcome to Korvax Zuzizidu!')" Return
    keys "$(window 'Sign on the dotted line for Korvax!')" Escape
    title=$(window 'Korvax Zuzizidu')
}
leave_game() {
    keys "$title" alt Down Return
    keys "$(window 'Korvax Zuzizidu' "$title")" Return
    ended "$game_pid" || fail "the game did not end with status 0"
    game_pid=""
}
install() { wine "$setup" /S "$@" >"$log" 2>&1; }
# The uninstaller run in place (_?=), so that its exit status is its own. Wine quotes an
# argument with a space, which NSIS would not read: the folder goes by its short name.
uninstall_in_place() { wine "$1/uninstall.exe" /S "_?=$(winepath -s "$(windows_path "$1")" | tr -d '\r')" >"$log" 2>&1; }
# As the player runs it: it copies itself to %TEMP% and goes on from there.
uninstall_as_player() {
    wine "$1/uninstall.exe" /S >"$log" 2>&1 || fail "the uninstaller failed: $(cat "$log")"
    for _ in $(seq "$xwait_limit"); do [ -n "$(entry)" ] || break; sleep 0.1; done
}
# A machine without the game, whatever an earlier run left.
wine reg delete "$key" /f >"$log" 2>&1 || true
rm -rf "$default_folder" "$documents/Korvax Zuzizidu" "$stale" "$drive_c/Tendrel" "$shortcut"
mkdir -p "$documents" "$drive_c/Tendrel/korvax"
printf 'the player'"'"'s own notes\r\n' >"$documents/README.md"
printf 'the player'"'"'s own licence\r\n' >"$documents/LICENSE"
printf '"Korvax",5.5\r\n"Draymor",5.25\r\n' >"$drive_c/Tendrel/korvax/shows.txt"
players=$(players_files)

# 1. A first install, and the game it installed.
install || fail "the first install failed: $(cat "$log")"
installed_in "$default_folder" "first install"
start_game "$default_folder"
leave_game
say "first install: files, entry and shortcut in place; the installed game greets and leaves through File > Exit"

# 2, 3. The game running: neither the installer nor the uninstaller changes anything, and
# neither says it succeeded.
before=$(od -An -tx1 "$default_folder/korvax-zuzizidu.exe" | sha256sum)
start_game "$default_folder"
install && fail "the installer reported success while the game ran"
uninstall_in_place "$default_folder" && fail "the uninstaller reported success while the game ran"
leave_game
[ "$(od -An -tx1 "$default_folder/korvax-zuzizidu.exe" | sha256sum)" = "$before" ] || fail "the running game's program was replaced"
installed_in "$default_folder" "game running"
say "game running: the installer and the uninstaller stop, report failure and change nothing"

# 4. An upgrade in the same folder.
install || fail "the upgrade failed: $(cat "$log")"
installed_in "$default_folder" "upgrade"
say "upgrade: one install, its entry and its shortcut"

# 5. A chosen folder that holds the player's own files: the game goes into a folder of its
# own there, and the earlier install is removed.
install "/D=$(windows_path "$documents")" || fail "the install into Documents failed: $(cat "$log")"
installed_in "$documents/Korvax Zuzizidu" "chosen folder"
[ ! -e "$default_folder" ] || fail "the earlier install in $default_folder was left behind: $(ls "$default_folder")"
[ "$(players_files)" = "$players" ] || fail "the install touched the player's own files"
say "chosen folder: the game in Documents\\Korvax Zuzizidu, the earlier install gone, the player's files as they were"

# 6. The uninstaller of a stale copy elsewhere removes that copy, not the live install's
# entry and shortcut.
mkdir -p "$stale"
cp "$documents/Korvax Zuzizidu/"* "$stale/"
uninstall_in_place "$stale" || fail "the stale copy's uninstaller failed: $(cat "$log")"
# Run in place, an uninstaller cannot remove itself; the rest goes.
[ "$(ls -A "$stale")" = uninstall.exe ] || fail "the stale copy's uninstaller left $(ls "$stale")"
installed_in "$documents/Korvax Zuzizidu" "stale copy uninstalled"
rm -rf "$stale"
say "a stale copy's uninstaller: that copy gone, the live install's entry and shortcut kept"

# 7. The last uninstall, as the player runs it.
uninstall_as_player "$documents/Korvax Zuzizidu"
[ ! -e "$documents/Korvax Zuzizidu" ] || fail "the uninstaller left $(ls "$documents/Korvax Zuzizidu")"
nothing_installed "uninstall"
[ "$(players_files)" = "$players" ] || fail "the uninstaller touched the player's own files or shows.txt"
rm -rf "$drive_c/Tendrel" "$documents/README.md" "$documents/LICENSE"
say "uninstall: game, entry and shortcut gone; the player's files and shows.txt as they were"
