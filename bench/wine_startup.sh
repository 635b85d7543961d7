#!/usr/bin/env bash
# The Windows build under Wine: the size of korvax-zuzizidu.exe, the time from launch to the
# greeting box on screen beside a bare Win32 program showing the same MessageBoxW, both with a
# Wine server already running, and huge pastes into the show-name box.
# Usage: wine_startup.sh BUILD_DIR [RUNS].
# Prints rows of "figure<TAB>value<TAB>unit<TAB>goal".
set -euo pipefail
build=$1
runs=${2:-11}
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
source scripts/wine.sh
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print v[int((NR + 1) / 2)] }'; }
row() { printf '%s\t%s\t%s\t%s\n' "$@"; }

exe="$build/app/korvax-zuzizidu.exe"
baseline="$build/bench/korvax-baseline.exe"
stripped=$(mktemp --suffix=.exe)
x86_64-w64-mingw32-strip -o "$stripped" "$exe"
row "[wine] korvax-zuzizidu.exe, stripped" "$(( $(stat -c %s "$stripped") / 1024 ))" KiB ""
row "[wine] korvax-zuzizidu.exe, as built" "$(( $(stat -c %s "$exe") / 1024 ))" KiB ""
rm -f "$stripped"

prepare_wine "$build" >/dev/null
start_xvfb
start_wineserver
trap 'stop_wineserver; stop_xvfb' EXIT

# Milliseconds from launch until a window with the greeting's title is mapped.
launch() {
    local start pid id="" until
    start=$(date +%s%N)
    wine "$1" >/dev/null 2>&1 &
    pid=$!
    until=$(($(date +%s) + 15))
    while [ -z "$id" ] && [ "$(date +%s)" -lt "$until" ]; do
        id=$(xdotool search --onlyvisible --name '^Welcome to Korvax Zuzizidu!$' 2>/dev/null | head -n 1) || true
        [ -n "$id" ] || sleep 0.005  # leave the starting program the processor
    done
    local shown
    shown=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # The box is gone before the next start, or that start would find it at once.
    while xdotool search --onlyvisible --name '^Welcome to Korvax Zuzizidu!$' >/dev/null 2>&1; do sleep 0.05; done
    if [ -n "$id" ]; then awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'; fi
}

game=(); bare=()
for _ in $(seq "$runs"); do
    game+=("$(launch "$exe")")
    bare+=("$(launch "$baseline")")
done
# Wine's start-up times scatter widely from one launch to the next (65 to 175 ms for the same
# program, seen here); the fastest of the runs is the cost without that noise, the median shows it.
fastest() { sort -n | head -n 1; }
g=$(printf '%s\n' "${game[@]}" | median); b=$(printf '%s\n' "${bare[@]}" | median)
gf=$(printf '%s\n' "${game[@]}" | fastest); bf=$(printf '%s\n' "${bare[@]}" | fastest)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row "[wine] launch to greeting box mapped, game, median / fastest" "$g / $gf" ms ""
row "[wine] launch to greeting box mapped, bare Win32, median / fastest" "$b / $bf" ms ""
row "[wine] greeting box ratio game/bare, medians" "$(ratio "$g" "$b")" "" ""
row "[wine] greeting box ratio game/bare, fastest runs" "$(ratio "$gf" "$bf")" "" "<= 1.10"

# Huge pastes into the Win32 text box, through the test driver.
wine "$build/bench/paste_bench.exe" 2>/dev/null | tr -d '\r' | sed 's/^/[wine] /'
