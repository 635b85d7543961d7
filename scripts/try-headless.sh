#!/usr/bin/env bash
# Plays the game end to end on a virtual X screen (Xvfb): answers the start-up boxes, books
# and runs a card, opens it again, holds a meeting, calls it again, starts a proposed storyline
# and one by hand, and leaves through File > Exit, taking a screenshot at each step.
# Usage: try-headless.sh [game binary] [screenshot folder]
set -euo pipefail
cd "$(dirname "$0")/.."

game=${1:-build/release/app/korvax-zuzizidu}
shots=${2:-build/screens}

if [ ! -x "$game" ]; then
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

step() { echo "try-headless: $*"; }
say() { step "$@"; }
source scripts/xwindows.sh
# Clicks at a point of a window's client area, in pixels. Without a window manager nothing
# comes to the front by itself: the window is raised first. The game handles its input in
# order, so a click after a click needs no wait; a click on a window that must first appear
# or go away waits for that.
click() { xdotool windowraise "$1" mousemove --window "$1" "$2" "$3" click 1; }
# A window manager shows _NET_WM_NAME in the caption bar: it must be the window's own caption.
caption_is() {
    local shown
    shown=$(xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    [ "$shown" = "$2" ] || { step "a caption shows \"$shown\" where \"$2\" was meant"; exit 1; }
}
# With no window manager, X stacks windows as the game asks: the one shown last is on top.
on_top() {
    local top
    top=$(xwininfo -root -children | awk '$1 ~ /^0x/ && /"korvax-zuzizidu"/ { print $1; exit }')
    [ "$((top))" = "$(($1))" ] || { step "window $1 is not in front after it was shown again"; exit 1; }
}
# A window just shown may not have painted yet: only the picture waits for that, nothing
# the script decides.
shot() { sleep 0.3; import -window root "$shots/$1.png"; step "screenshot $shots/$1.png"; }

# The game gets a session bus of its own that ends with it: left to itself, D-Bus may start a
# bus for it (X11 autolaunch) that outlives the game and keeps a tracer waiting.
session=()
command -v dbus-run-session >/dev/null && session=(dbus-run-session --)
# KORVAX_TRACE=FILE records the game's file system calls there, for the durability check.
if [ -n "${KORVAX_TRACE:-}" ]; then
    HOME="$home" QT_QPA_PLATFORM=xcb "${session[@]}" strace -f -y -qq -o "$KORVAX_TRACE" \
        -e trace=openat,fsync,fdatasync,rename,renameat,renameat2 "$game" &
else
    HOME="$home" QT_QPA_PLATFORM=xcb "${session[@]}" "$game" &
fi
game_pid=$!

greeting=$(window 'Welcome to Korvax Zuzizidu!')
shot xvfb-1-greeting
caption_is "$greeting" 'Welcome to Korvax Zuzizidu!'
keys "$greeting" Return
name=$(window 'Sign on the dotted line for Korvax!')
typed "$name" "Zed"
shot xvfb-2-name
keys "$name" Return

title=$(window 'Korvax Zuzizidu')
shot xvfb-3-title
caption_is "$title" 'Korvax Zuzizidu'
menu=$(( $(xdotool getwindowgeometry "$title" | awk '/Geometry/ {split($2, s, "x"); print s[2]}') - 400 ))
click "$title" 216 $((menu + 124))   # Run new Card

generator=$(window 'Korvax Card Generator')
caption_is "$generator" 'Korvax Card Generator'
click "$generator" 230 250           # the show name box
keys "$generator" ctrl+a
typed "$generator" "Korvax Rampage"
for match in 1 2 3 4 5 6; do
    click "$generator" 60 $((352 + 13 * (match - 1)))     # winner
    click "$generator" 560 $((352 + 13 * (match + 5)))    # loser
    click "$generator" 300 $((328 + 13 * (2 * match - 1)))  # finish
    case $match in
        1) click "$generator" 88 320 ;;  2) click "$generator" 328 296 ;;  3) click "$generator" 568 320 ;;
        4) click "$generator" 88 528 ;;  5) click "$generator" 328 504 ;;  6) click "$generator" 568 528 ;;
    esac
done
shot xvfb-4-card-booked
click "$generator" 600 64            # Run Card
shot xvfb-5-card-report
click "$generator" 608 160           # Back to title screen
gone "$generator"
click "$title" 216 $((menu + 124))   # Run new Card again: the same card, ready to run
generator=$(window 'Korvax Card Generator')
shot xvfb-6-card-again
on_top "$generator"
click "$generator" 600 64            # Run Card
click "$generator" 608 160           # Back to title screen
gone "$generator"

click "$title" 216 $((menu + 284))   # Korvax Business
business=$(window 'Korvax Business')
click "$business" 152 168            # Call a meeting
meeting=$(window 'Meeting')
click "$meeting" 132 340             # Start Meeting
shot xvfb-7-meeting
click "$meeting" 396 340             # End Meeting
gone "$meeting"
click "$business" 152 168            # Call a meeting again
meeting=$(window 'Meeting')
shot xvfb-8-meeting-again
on_top "$meeting"
caption_is "$meeting" 'Meeting'
click "$meeting" 396 340             # End Meeting
gone "$meeting"
click "$business" 408 168            # Storyline Generator
stories=$(window 'Storyline Generator')
click "$stories" 96 224              # Generate: a proposal from the two cards run
click "$stories" 272 224             # Start this storyline
click "$stories" 60 74; click "$stories" 240 150; click "$stories" 420 35
click "$stories" 446 116             # Start storyline, by hand
shot xvfb-9-storylines

click "$title" 18 8                  # File
file_menu=$(popup_menu korvax-zuzizidu)
xdotool mousemove --window "$file_menu" 20 10 click 1   # Exit, its one item
farewell=$(window 'Korvax Zuzizidu' "$title")
shot xvfb-10-farewell
keys "$farewell" Return
status=0
ended "$game_pid" || status=$?
game_pid=""
[ "$status" = 0 ] || { step "the game ended with status $status after File > Exit"; exit 1; }
if [ -s "$home/Tendrel/korvax/shows.txt" ]; then step "results file: $(tr -d '\r' < "$home/Tendrel/korvax/shows.txt" | tr '\n' ' ')"; else step "no results file was written"; exit 1; fi
step "played a whole session; screenshots are in $shots"
