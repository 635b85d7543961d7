#!/usr/bin/env bash
# Plays the real korvax-zuzizidu.exe under Wine on a virtual X screen, as a player would, with
# xdotool: the greeting, the name box (Cancel), six matches booked, Run Card, the results file
# in the prefix's C:\Tendrel\korvax\shows.txt byte for byte, Back, the business window, a
# meeting, the storyline generator, File > Exit, the farewell and exit status 0; the season kept
# in the prefix's Saved Games. Then the same with the Tendrel\korvax folder missing: the warning,
# the report still on screen, nothing made, and the season going on from the first start; a
# third start adds a card and opens the season window.
# Expects DISPLAY, WINEPREFIX and a running wineserver (see scripts/windows-test.sh).
# Usage: end_to_end_wine.sh BUILD_DIR
set -euo pipefail
build=$1
exe="$build/app/korvax-zuzizidu.exe"
shots="$build/screens-wine"
mkdir -p "$shots"
drive_c="$WINEPREFIX/drive_c"
say() { echo "end-to-end (Windows): $*"; }
fail() { say "$*" >&2; exit 1; }

# What the season file in the prefix's Saved Games holds, read as any SQLite tool reads it.
kept() {
    local season
    season=$(ls -d "$drive_c"/users/*/"Saved Games/Korvax Zuzizidu" 2>/dev/null | head -n 1)/season.sqlite
    [ -f "$season" ] || fail "no season in Saved Games\Korvax Zuzizidu"
    sqlite3 -readonly "$season" "$1"
}

game_pid=""
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; true' EXIT

source "$(dirname "$0")/../scripts/xwindows.sh"
source "$(dirname "$0")/../scripts/play_steps.sh"
load_layout wine "$build/tests/window_layout.exe"
# The screen as the player sees it, cut to a window (import can hang on a window that closes).
shot() {
    local geometry
    sleep 0.3  # a window just shown may not have painted yet: only the picture waits for that
    geometry=$(xdotool getwindowgeometry "$2" | awk '/Position/ {split($2, p, ","); x = p[1]; y = p[2]} /Geometry/ {print $2 "+" x "+" y}')
    timeout 10 import -window root -crop "$geometry" "$shots/$1.png" || fail "no screenshot of $1"
    say "screenshot $shots/$1.png"
}

start_game() {
    wine "$exe" >/dev/null 2>&1 &
    game_pid=$!
    greeting=$(window 'Welcome to Korvax Zuzizidu!')
    shot "$1-greeting" "$greeting"
    keys "$greeting" Return
    name=$(window 'Sign on the dotted line for Korvax!')
    shot "$1-name" "$name"
    keys "$name" Escape   # Cancel
    title=$(window 'Korvax Zuzizidu')
}

run_one_card() {
    open_card_generator "$title"
    book_card "$generator"
    shot "$1-card-booked" "$generator"
    run_card "$generator"
}

exit_game() {
    # The other windows are closed through their frames' close boxes (Alt+F4), which hides
    # them; the title window is in front again.
    local other
    for other in 'Korvax Season' 'Storyline Generator' 'Korvax Business' 'Korvax Card Generator'; do
        local id
        id=$(xdotool search --onlyvisible --name "^$other\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] || continue
        keys "$id" alt+F4
        gone "$id"
    done
    shot "$1-before-exit" "$title"
    leave_game "$title" "$game_pid" "$1"
    game_pid=""
}

# ---- A whole session with the results folder in place, and a new season.
rm -rf "$drive_c/Tendrel" "$drive_c"/users/*/"Saved Games/Korvax Zuzizidu"
mkdir -p "$drive_c/Tendrel/korvax"
start_game play
shot play-title "$title"
run_one_card play
shot play-report "$generator"
expected=$(printf '"Korvax",5.81472367048264\r\n"Draymor",5.13547694683075\r\n' | od -An -tx1)
actual=$(od -An -tx1 "$drive_c/Tendrel/korvax/shows.txt" 2>/dev/null || true)
[ "$actual" = "$expected" ] || fail "C:\\Tendrel\\korvax\\shows.txt does not hold the first run's ratings:$actual"
say "C:\\Tendrel\\korvax\\shows.txt holds the first run's two records, byte for byte"
back_to_title "$generator"
open_business "$title"
shot play-business "$business"
hold_meeting "$business" play-meeting
start_proposed_storyline "$business"
shot play-storylines "$stories"
exit_game play
say "played a whole session and left through File > Exit with status 0"
[ "$(kept 'SELECT count(*) FROM shows')" = 1 ] || fail "the season does not hold the card run"
[ "$(kept "SELECT count(*) FROM storylines WHERE started_from = 'proposal'")" = 1 ] ||
    fail "the season does not hold the storyline started from the proposal"
[ "$(kept 'SELECT clean FROM season')" = 1 ] || fail "the season was not closed cleanly"
say "Saved Games\Korvax Zuzizidu\season.sqlite holds the card and the storyline started, closed cleanly"

# ---- The results folder missing: a warning, the report stays, nothing is made.
rm -rf "$drive_c/Tendrel"
start_game missing
run_one_card missing
warning=$(window 'Korvax Zuzizidu' "$title")
shot missing-warning "$warning"
keys "$warning" Return
gone "$warning"
shot missing-report "$generator"
[ ! -e "$drive_c/Tendrel" ] || fail "the game made C:\\Tendrel, which it must never create"
back_to_title "$generator"
exit_game missing
say "with C:\\Tendrel\\korvax missing: the warning, the report kept, nothing created"
[ "$(kept 'SELECT count(*) FROM shows')" = 2 ] && [ "$(kept 'SELECT count(*) FROM storylines')" = 1 ] ||
    fail "the second start did not go on with the season of the first"
say "the second start went on with the season: two cards, the storyline of the first"

# ---- A third start: one more card, then the season window holds all three, and the storyline
# has its chapters.
mkdir -p "$drive_c/Tendrel/korvax"
start_game season
run_one_card season
back_to_title "$generator"
open_business "$title"
click_control "$business" frmbusiness cmdStoryline
stories=$(window 'Storyline Generator')
shot season-storylines "$stories"
open_season "$stories"
shot season-window "$season"
exit_game season
[ "$(kept 'SELECT count(*) FROM shows')" = 3 ] || fail "the third start did not keep its card with the first two"
say "the third start went on with the season: three cards, shown in the season window"

# ---- The keyboard alone: Tab, arrows, Space, Return, Alt and Alt+F4, from greeting to
# farewell. A key after Run Card or Back runs nothing again.
rm -rf "$drive_c/Tendrel"
mkdir -p "$drive_c/Tendrel/korvax"
wine "$exe" >/dev/null 2>&1 &
game_pid=$!
keys "$(window 'Welcome to Korvax Zuzizidu!')" Return
keys "$(window 'Sign on the dotted line for Korvax!')" Escape
title=$(window 'Korvax Zuzizidu')
keys "$title" space                                   # Run new Card: the focus is on it
generator=$(window 'Korvax Card Generator')
keys "$generator" End Home Tab End Home Down          # winner Tavrik Brannoch, loser Olem Pellard
keys "$generator" Tab Tab Tab Tab Tab Tab Tab Tab Up  # to the finishes, the first picked
keys "$generator" $(printf 'Down %.0s' $(seq 32))     # down to the last: by DQ
keys "$generator" Tab ctrl+a                          # Run Card is hidden: the show-name box
typed "$generator" "Korvax Rampage"
keys "$generator" shift+Tab shift+Tab shift+Tab space # Set Match 1
keys "$generator" shift+Tab space                     # Set Match 6: Run Card comes with the focus
keys "$generator" space                               # Run Card: the focus goes into the results
shot keys-report "$generator"
for _ in $(seq 100); do [ -s "$drive_c/Tendrel/korvax/shows.txt" ] && break; sleep 0.1; done
[ "$(od -An -tx1 "$drive_c/Tendrel/korvax/shows.txt" 2>/dev/null)" = "$expected" ] ||
    fail "Run Card from the keyboard did not write the first run's ratings"
keys "$generator" Return space Tab space              # nothing in the results; Tab, Space: Back to title screen
gone "$generator"
keys "$title" Return Tab space                        # Enter does nothing; Korvax Business
business=$(window 'Korvax Business')
keys "$business" space                                # Call a meeting
meeting=$(window 'Meeting')
keys "$meeting" space                                 # Start Meeting
shot keys-meeting "$meeting"
keys "$meeting" Tab space                             # End Meeting
gone "$meeting"
keys "$business" Tab space                            # Storyline Generator
stories=$(window 'Storyline Generator')
keys "$stories" Tab Tab Tab space Tab space Tab space # a refusal, Generate, Start this storyline
shot keys-storylines "$stories"
[ "$(od -An -tx1 "$drive_c/Tendrel/korvax/shows.txt")" = "$expected" ] || fail "a key ran the card again"
keys "$stories" alt+F4                                # closed: the business window has the focus again
gone "$stories"
keys "$business" alt+F4                               # and then the title window
gone "$business"
keys "$title" alt Down Return                         # File > Exit
farewell=$(window 'Korvax Zuzizidu' "$title")
keys "$farewell" Return
status=0
ended "$game_pid" || status=$?
game_pid=""
[ "$status" = 0 ] || fail "the game ended with status $status after File > Exit from the keyboard"
say "played from greeting to farewell with the keyboard alone; a key after Run Card ran nothing again"
