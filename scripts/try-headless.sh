#!/usr/bin/env bash
# Plays the game end to end on a virtual X screen (Xvfb): answers the start-up boxes, books
# and runs a card, opens it again, holds a meeting, calls it again, starts a proposed storyline
# and one by hand, runs a third card, and leaves through File > Exit; then starts again and
# opens the season window. A screenshot at each step.
# Usage: try-headless.sh [game binary] [screenshot folder] [window_layout binary]
set -euo pipefail
cd "$(dirname "$0")/.."

game=${1:-build/release/app/korvax-zuzizidu}
shots=${2:-build/screens}
# Where the windows' controls lie, printed from the tables the game was built with.
layout=${3:-build/release/tests/window_layout}

if [ ! -x "$game" ] || [ ! -x "$layout" ]; then
    bash scripts/setup.sh
    cmake --preset release >/dev/null
    cmake --build --preset release
fi
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "try-headless: $tool is missing; run bash scripts/setup.sh"; exit 1; }
done
mkdir -p "$shots"

source scripts/xvfb.sh
start_xvfb || { echo "try-headless: Xvfb did not start"; exit 1; }
home=$(mktemp -d)
mkdir -p "$home/Tendrel/korvax"
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    stop_xvfb
    rm -rf "$home"
}
trap cleanup EXIT

say() { echo "try-headless: $*"; }
fail() { say "$*"; exit 1; }
source scripts/xwindows.sh
# Without a window manager nothing comes to the front by itself: a window is raised before it is
# clicked. The game handles its input in order, so a click after a click needs no wait; a click
# on a window that must first appear or go away waits for that.
raise_first=yes
source scripts/play_steps.sh
load_layout "$layout"
# A window manager shows _NET_WM_NAME in the caption bar: it must be the window's own caption.
caption_is() {
    local shown
    shown=$(xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    [ "$shown" = "$2" ] || fail "a caption shows \"$shown\" where \"$2\" was meant"
}
# With no window manager, X stacks windows as the game asks: the one shown last is on top.
on_top() {
    local top
    top=$(xwininfo -root -children | awk '$1 ~ /^0x/ && /"korvax-zuzizidu"/ { print $1; exit }')
    [ "$((top))" = "$(($1))" ] || fail "window $1 is not in front after it was shown again"
}
# A window just shown may not have painted yet: only the picture waits for that, nothing
# the script decides.
shot() { sleep 0.3; import -window root "$shots/xvfb-$1.png"; say "screenshot $shots/xvfb-$1.png"; }

# The game gets a session bus of its own that ends with it: left to itself, D-Bus may start a
# bus for it (X11 autolaunch) that outlives the game and keeps a tracer waiting.
session=()
command -v dbus-run-session >/dev/null && session=(dbus-run-session --)
# KORVAX_TRACE=FILE records the game's file system calls there, for the durability check.
if [ -n "${KORVAX_TRACE:-}" ]; then
    HOME="$home" XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=xcb "${session[@]}" strace -f -y -qq -o "$KORVAX_TRACE" \
        -e trace=openat,fsync,fdatasync,rename,renameat,renameat2 "$game" &
else
    HOME="$home" XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=xcb "${session[@]}" "$game" &
fi
game_pid=$!

greeting=$(window 'Welcome to Korvax Zuzizidu!')
shot 1-greeting "$greeting"
caption_is "$greeting" 'Welcome to Korvax Zuzizidu!'
keys "$greeting" Return
name=$(window 'Sign on the dotted line for Korvax!')
typed "$name" "Zed"
shot 2-name "$name"
keys "$name" Return

title=$(window 'Korvax Zuzizidu')
shot 3-title "$title"
caption_is "$title" 'Korvax Zuzizidu'
open_card_generator "$title"
caption_is "$generator" 'Korvax Card Generator'
book_card "$generator"
shot 4-card-booked "$generator"
run_card "$generator"
shot 5-card-report "$generator"
back_to_title "$generator"
open_card_generator "$title"         # again: the same card, ready to run
shot 6-card-again "$generator"
on_top "$generator"
run_card "$generator"
back_to_title "$generator"

open_business "$title"
hold_meeting "$business" 7-meeting
call_meeting "$business"             # again
shot 8-meeting-again "$meeting"
on_top "$meeting"
caption_is "$meeting" 'Meeting'
end_meeting "$meeting"
start_proposed_storyline "$business"
pick_row "$stories" frmStoryline lstWrestler 3
pick_row "$stories" frmStoryline lstOpponent 9
pick_row "$stories" frmStoryline lstKind 0
click_control "$stories" frmStoryline cmdStartStory
shot 9-storylines "$stories"
# A third card, which gives the storylines started their first chapters.
open_card_generator "$title"
run_card "$generator"
back_to_title "$generator"

leave_game "$title" "$game_pid" 10
game_pid=""
if [ -s "$home/Tendrel/korvax/shows.txt" ]; then say "results file: $(tr -d '\r' < "$home/Tendrel/korvax/shows.txt" | tr '\n' ' ')"; else fail "no results file was written"; fi
say "played a whole session; screenshots are in $shots"

# Started again, the game goes on with the season: the storylines with their chapters, and the
# three shows in the season window.
HOME="$home" XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=xcb "${session[@]}" "$game" &
game_pid=$!
keys "$(window 'Welcome to Korvax Zuzizidu!')" Return
keys "$(window 'Sign on the dotted line for Korvax!')" Return
title=$(window 'Korvax Zuzizidu')
open_business "$title"
click_control "$business" frmbusiness cmdStoryline
stories=$(window 'Storyline Generator')
shot 11-storylines-again "$stories"
open_season "$stories"
caption_is "$season" 'Korvax Season'
shot 12-season "$season"
leave_game "$title" "$game_pid" 13
game_pid=""
if command -v sqlite3 >/dev/null; then
    kept=$(sqlite3 -readonly "$home/.local/share/korvax-zuzizidu/season.sqlite" 'SELECT count(*) FROM shows')
    [ "$kept" = 3 ] || fail "the season holds $kept shows, not the three run"
    say "started again: the season holds the three shows, seen in the season window"
fi
