#!/usr/bin/env bash
# The Windows build under Wine: the size of korvax-zuzizidu.exe, the time from launch to the
# greeting box on screen beside a bare Win32 program showing the same MessageBoxW, both with a
# Wine server already running, and huge pastes into the show-name box.
# Usage: wine_startup.sh BUILD_DIR WINDOW_SHOWN [RUNS], WINDOW_SHOWN being the Linux build's
# bench/window_shown, which times a launch to a window's mapping.
# Prints rows of "figure<TAB>value<TAB>unit<TAB>goal".
set -euo pipefail
build=$1
window_shown=$(realpath "$2")
runs=${3:-11}
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
source scripts/wine.sh
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print v[int((NR + 1) / 2)] }'; }
row() { printf '%s\t%s\t%s\t%s\n' "$@"; }

exe="$build/app/korvax-zuzizidu.exe"
baseline="$build/bench/korvax-baseline.exe"
stripped=$(mktemp --suffix=.exe)
x86_64-w64-mingw32-strip -o "$stripped" "$exe"
row "[wine] korvax-zuzizidu.exe, stripped" "$(( $(stat -c %s "$stripped") / 1024 ))" KiB "<= 1024"
row "[wine] korvax-zuzizidu.exe, as built" "$(( $(stat -c %s "$exe") / 1024 ))" KiB ""
rm -f "$stripped"

prepare_wine "$build" >/dev/null
start_xvfb
start_wineserver
trap 'stop_wineserver; stop_xvfb' EXIT

# Milliseconds from launch until a window with the greeting's title is mapped; nothing when it
# never showed.
launch() { "$window_shown" 'Welcome to Korvax Zuzizidu!' wine "$1" || true; }

game=(); bare=()
for _ in $(seq "$runs"); do
    game+=("$(launch "$exe")")
    bare+=("$(launch "$baseline")")
done
# Wine's start-up times scatter widely from one launch to the next (60 to 175 ms for the same
# program, seen here); the medians of many interleaved runs hold steady, and so do the lower
# quartiles, where a single fastest run does not.
quartile() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print v[int((NR + 3) / 4)] }'; }
timed() { printf '%s\n' "$@" | grep . || true; }  # the runs whose box showed
g=$(timed "${game[@]}" | median); b=$(timed "${bare[@]}" | median)
gq=$(timed "${game[@]}" | quartile); bq=$(timed "${bare[@]}" | quartile)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row "[wine] launch to greeting box mapped, game, median / lower quartile" "$g / $gq" ms ""
row "[wine] launch to greeting box mapped, bare Win32, median / lower quartile" "$b / $bq" ms ""
row "[wine] greeting box ratio game/bare, medians" "$(ratio "$g" "$b")" "" "<= 1.10"
row "[wine] greeting box ratio game/bare, lower quartiles" "$(ratio "$gq" "$bq")" "" ""
missed=$((2 * runs - $(timed "${game[@]}" "${bare[@]}" | wc -l)))
[ "$missed" = 0 ] || row "[wine] runs left out (the box never showed)" "$missed" "" ""

# Peak working set with every window on screen, beside a bare program with five empty windows
# of the same sizes: what the game's controls, texts and code cost beyond the windows' pixels.
peak() { for _ in 1 2 3 4 5; do wine "$1" 2>/dev/null | tr -d '\r'; done | median; }
mine=$(peak "$build/bench/win32_windows_on_screen.exe")
floor=$(peak "$build/bench/win32_empty_windows.exe")
# The same five windows, each with a themed button and a line of text in the game's fonts: what
# common controls 6, its theme and the font engine cost any program that shows them.
lettered=$(peak "$build/bench/win32_windows_with_text.exe")
mib() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }
row "[wine] peak working set, every window on screen at once, game" "$(mib "$mine")" MiB ""
row "[wine] peak working set, bare Win32 with five empty windows of the game's sizes" "$(mib "$floor")" MiB ""
row "[wine] peak working set ratio, same windows on screen, game/bare" "$(ratio "$mine" "$floor")" "" "<= 1.15"
row "[wine] peak working set, bare Win32, the five windows with a themed button and text each" "$(mib "$lettered")" MiB ""
row "[wine] peak working set ratio, game/bare with a themed button and text" "$(ratio "$mine" "$lettered")" "" ""

# Huge pastes into the Win32 text box, through the test driver.
wine "$build/bench/paste_bench.exe" 2>/dev/null | tr -d '\r' | sed 's/^/[wine] /'

# A season of 10,000 cards: a start, what each window and the first write read of it, and a
# card's save, in the .exe's own SQLite under Wine. The start reads nothing of the season, so the
# launch's time is the same.
season=$(mktemp -d)
wine "$build/bench/make_season.exe" 10000 "$(winepath -w "$season/season.sqlite")" >/dev/null 2>&1
wine "$build/bench/season_times.exe" "$(winepath -w "$season/season.sqlite")" 2>/dev/null | tr -d '\r' |
    awk -F '\t' 'NF == 3 { printf "[wine] %s, 10,000 cards\t%s\t%s\t\n", $1, $2, $3 }'
# The storyline tools and the season window opened on it, beside the same on a season of none:
# what Wine's own window making costs, whatever the season.
opened() {
    local file=$1 name=$2 i
    for i in 1 2 3; do
        wine "$build/bench/win32_season_windows.exe" "$(winepath -w "$file")" 2>/dev/null | tr -d '\r' |
            awk -v n="$name" '$1 == "opened" && $2 == n { print $3 }'
    done | median
}
wine "$build/bench/make_season.exe" 0 "$(winepath -w "$season/none.sqlite")" >/dev/null 2>&1
row "[wine] opening the storyline window at 10,000 cards" "$(opened "$season/season.sqlite" storylines)" ms "< 100"
row "[wine] opening the storyline window, no show run" "$(opened "$season/none.sqlite" storylines)" ms ""
row "[wine] then opening the season window at 10,000 cards" "$(opened "$season/season.sqlite" season)" ms "< 100"
row "[wine] then opening the season window, no show run" "$(opened "$season/none.sqlite" season)" ms ""
rm -rf "$season"
