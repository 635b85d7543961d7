#!/usr/bin/env bash
# Start-up time and peak memory of the game beside a bare Qt program showing the same box.
# Usage: startup.sh BUILD_DIR [RUNS]. Prints rows of "figure<TAB>value<TAB>unit<TAB>goal".
set -euo pipefail
build=$1
runs=${2:-15}
game="$build/app/korvax-zuzizidu"
probe="$build/bench/game_probe"
baseline="$build/bench/korvax-baseline"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print v[int((NR + 1) / 2)] }'; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { printf '%s\t%s\t%s\t%s\n' "$@"; }
shown() { awk -v t="$2" '$1 == "shown" { title = $2; for (i = 3; i < NF; ++i) title = title " " $i; if (title == t) { print $NF; exit } }' <<<"$1"; }

source "$(dirname "$0")/../scripts/xvfb.sh"
home=$(mktemp -d)
mkdir -p "$home/Tendrel/korvax"
cleanup() { stop_xvfb; rm -rf "$home"; }
trap cleanup EXIT

peak_rss() { HOME="$home" QT_QPA_PLATFORM=$platform "$@" 2>/dev/null | awk '$1 == "peak_rss_kib" { print $2 }'; }

# On a given platform, the probe answers the boxes the moment they are shown and notes the
# times; the same probes play the sessions whose peak memory is taken.
measure_in_process() {
    local platform=$1 g_greet=() g_title=() b_greet=() g_rss=() b_rss=() c_rss=() bc_rss=() start out i
    game_run() {
        start=$(date +%s%N)
        out=$(HOME="$home" QT_QPA_PLATFORM=$platform "$probe" 2>/dev/null)
        g_greet+=("$(ms "$start" "$(shown "$out" 'Welcome to Korvax Zuzizidu!')")")
        g_title+=("$(ms "$start" "$(shown "$out" 'Korvax Zuzizidu')")")
    }
    baseline_run() {
        start=$(date +%s%N)
        out=$(HOME="$home" QT_QPA_PLATFORM=$platform "$baseline" --probe 2>/dev/null)
        b_greet+=("$(ms "$start" "$(shown "$out" 'Welcome to Korvax Zuzizidu!')")")
        b_rss+=("$(awk '$1 == "peak_rss_kib" { print $2 }' <<<"$out")")
    }
    for i in $(seq "$runs"); do
        # Taking turns at going first, so neither program always finds the caches warmer.
        if [ $((i % 2)) = 0 ]; then game_run; baseline_run; else baseline_run; game_run; fi
        g_rss+=("$(peak_rss "$probe" session)")
        c_rss+=("$(peak_rss "$probe" crowded)")
        bc_rss+=("$(peak_rss "$baseline" --probe crowded)")
    done
    local gg gt bg gr br cr bcr
    gg=$(printf '%s\n' "${g_greet[@]}" | median); gt=$(printf '%s\n' "${g_title[@]}" | median)
    bg=$(printf '%s\n' "${b_greet[@]}" | median)
    gr=$(printf '%s\n' "${g_rss[@]}" | median); br=$(printf '%s\n' "${b_rss[@]}" | median)
    cr=$(printf '%s\n' "${c_rss[@]}" | median); bcr=$(printf '%s\n' "${bc_rss[@]}" | median)
    row "[$platform] launch to greeting box, game" "$gg" ms ""
    row "[$platform] launch to greeting box, bare Qt" "$bg" ms ""
    row "[$platform] greeting box ratio game/bare" "$(ratio "$gg" "$bg")" "" "<= 1.10"
    row "[$platform] launch to title window, game (boxes answered at once)" "$gt" ms ""
    row "[$platform] peak memory, a player's session (10 cards, every window)" "$(mib "$gr")" MiB ""
    row "[$platform] peak memory, bare Qt with the greeting box" "$(mib "$br")" MiB ""
    # A session shows windows a single box does not: their pixels are the game's to pay, so
    # this row carries no goal; the goal is on the same windows beside each other, below.
    row "[$platform] peak memory ratio game/bare" "$(ratio "$gr" "$br")" "" ""
    row "[$platform] peak memory, every window on screen at once, game" "$(mib "$cr")" MiB ""
    row "[$platform] peak memory, bare Qt with five empty windows of the game's sizes" "$(mib "$bcr")" MiB ""
    row "[$platform] peak memory ratio, same windows on screen, game/bare" "$(ratio "$cr" "$bcr")" "" "<= 1.15"
}

measure_in_process offscreen

# A long season: the start with a season of 10,000 cards beside the start with none (a new
# season file is made then), the first windows to read it, and the memory it takes.
measure_season() {
    local platform=$1 none=() long=() stories=() season=() rss=() out i
    local empty="$home/no-season" full="$home/long-season"
    mkdir -p "$full/korvax-zuzizidu"
    [ -f "$full/korvax-zuzizidu/season.sqlite" ] ||
        "$build/bench/make_season" 10000 "$full/korvax-zuzizidu/season.sqlite" >/dev/null
    for i in $(seq "$runs"); do
        rm -rf "$empty"
        start=$(date +%s%N)
        out=$(HOME="$home" XDG_DATA_HOME="$empty" QT_QPA_PLATFORM=$platform "$probe" 2>/dev/null)
        none+=("$(ms "$start" "$(shown "$out" 'Korvax Zuzizidu')")")
        start=$(date +%s%N)
        out=$(HOME="$home" XDG_DATA_HOME="$full" QT_QPA_PLATFORM=$platform "$probe" 2>/dev/null)
        long+=("$(ms "$start" "$(shown "$out" 'Korvax Zuzizidu')")")
        out=$(HOME="$home" XDG_DATA_HOME="$full" QT_QPA_PLATFORM=$platform "$probe" windows 2>/dev/null)
        stories+=("$(awk '$1 == "opened" && $2 == "storylines" { print $3 }' <<<"$out")")
        season+=("$(awk '$1 == "opened" && $2 == "season" { print $3 }' <<<"$out")")
        rss+=("$(awk '$1 == "peak_rss_kib" { print $2 }' <<<"$out")")
    done
    local n l
    n=$(printf '%s\n' "${none[@]}" | median); l=$(printf '%s\n' "${long[@]}" | median)
    row "[$platform] launch to title window, no season file yet" "$n" ms ""
    row "[$platform] launch to title window, a season of 10,000 cards" "$l" ms ""
    row "[$platform] start-up ratio, 10,000 cards/none" "$(ratio "$l" "$n")" "" "<= 1.10"
    row "[$platform] opening the storyline window at 10,000 cards (reads the rules' state)" \
        "$(printf '%s\n' "${stories[@]}" | median)" ms "< 100"
    row "[$platform] then opening the season window at 10,000 cards (reads the shows)" \
        "$(printf '%s\n' "${season[@]}" | median)" ms "< 100"
    row "[$platform] peak memory, both windows open at 10,000 cards" "$(mib "$(printf '%s\n' "${rss[@]}" | median)")" MiB ""
}
measure_season offscreen

# Instructions from launch to the greeting box's modal loop: a count, steady on a busy machine.
if command -v valgrind >/dev/null; then
    instructions() {
        local out="$home/callgrind.out"
        HOME="$home" QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" \
            --dump-before='QDialog::exec()' "$@" >/dev/null 2>&1 || true
        awk '/^summary:/ { print $2; exit }' "$out.1"
        rm -f "$out"*
    }
    gi=$(instructions "$probe"); bi=$(instructions "$baseline" --probe)
    row "[callgrind] instructions to greeting box, game" "$gi" "" ""
    row "[callgrind] instructions to greeting box, bare Qt" "$bi" "" ""
    row "[callgrind] instructions ratio game/bare" "$(ratio "$gi" "$bi")" "" "<= 1.10"
fi

# A real X server: the driver waits for each window to be mapped, as a player would see it.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && start_xvfb; then
    wait_for() {  # prints the time at which a window of that title is mapped; gives up after 10 s
        local id="" until=$(($(date +%s) + 10))
        while [ "$(date +%s)" -lt "$until" ]; do
            id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1) || true
            [ -n "$id" ] && { date +%s%N; echo "$id" >"$home/id"; return 0; }
        done
        echo "startup: no window \"$1\" within 10 s" >&2
        return 1
    }
    g_greet=(); g_title=(); b_greet=()
    stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
    missed=0
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        HOME="$home" QT_QPA_PLATFORM=xcb "$game" 2>/dev/null &
        pid=$!
        # A run in which a window never shows (a lost key press, say) is left out and counted.
        if greet=$(wait_for 'Welcome to Korvax Zuzizidu!') &&
            xdotool windowfocus --sync "$(cat "$home/id")" key Return &&
            wait_for 'Sign on the dotted line for Korvax!' >/dev/null &&
            xdotool windowfocus --sync "$(cat "$home/id")" key Return &&
            shown_title=$(wait_for 'Korvax Zuzizidu'); then
            g_greet+=("$(ms "$start" "$greet")")
            g_title+=("$(ms "$start" "$shown_title")")
        else
            missed=$((missed + 1))
        fi
        stop "$pid"
        start=$(date +%s%N)
        HOME="$home" QT_QPA_PLATFORM=xcb "$baseline" 2>/dev/null &
        pid=$!
        if greet=$(wait_for 'Welcome to Korvax Zuzizidu!'); then b_greet+=("$(ms "$start" "$greet")"); else missed=$((missed + 1)); fi
        stop "$pid"
    done
    gg=$(printf '%s\n' "${g_greet[@]}" | median); bg=$(printf '%s\n' "${b_greet[@]}" | median)
    row "[xvfb] launch to greeting box mapped, game" "$gg" ms ""
    row "[xvfb] launch to greeting box mapped, bare Qt" "$bg" ms ""
    row "[xvfb] greeting box ratio game/bare" "$(ratio "$gg" "$bg")" "" "<= 1.10"
    row "[xvfb] launch to title window mapped, game (boxes answered by xdotool)" "$(printf '%s\n' "${g_title[@]}" | median)" ms ""
    [ "$missed" = 0 ] || row "[xvfb] runs left out (a window never showed)" "$missed" "" ""
    measure_in_process xcb
else
    row "[xvfb] not measured: Xvfb or xdotool missing, or Xvfb did not start" "" "" ""
fi
