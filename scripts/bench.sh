#!/usr/bin/env bash
# Installs what is missing, builds the game for speed and runs every benchmark, printing one
# table: start-up and memory beside a bare Qt program, long sessions, huge pastes, the storyline
# tools and the season file in a long season, the card model's and the storyline rules' cost.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
build=build/release
runs=${RUNS:-21}

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
bash bench/startup.sh "$build" "$runs" 2>/dev/null >>"$rows"
QT_QPA_PLATFORM=offscreen "$build/bench/long_session_bench" 2>/dev/null >>"$rows"
QT_QPA_PLATFORM=offscreen "$build/bench/paste_bench" 2>/dev/null >>"$rows"
QT_QPA_PLATFORM=offscreen "$build/bench/storyline_window_bench" 2>/dev/null | sed 's/^/storyline tools: /' >>"$rows"
# The season file at 10,000 cards: a start, the first read of the season, a card's save.
season=$(mktemp -d)
"$build/bench/make_season" 10000 "$season/season.sqlite" >/dev/null
"$build/bench/season_times" "$season/season.sqlite" | awk -F '\t' 'NF == 3 { printf "season file: %s, 10,000 cards\t%s\t%s\t\n", $1, $2, $3 }' >>"$rows"
rm -rf "$season"
cmake --preset windows >/dev/null && cmake --build --preset windows >/dev/null &&
    bash bench/wine_startup.sh build/windows "$build/bench/window_shown" "$runs" 2>/dev/null >>"$rows"
"$build/bench/card_bench" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 && $1 != "" { gsub(/"/, "", $1); printf "card model: %s\t%.3f\tus\t\n", $1, $3 / 1000 }' >>"$rows"
# A Generate after 10,000 cards fits in a frame (16 ms); a night's chapters cost what a night does.
"$build/bench/storyline_bench" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 && $1 != "" { gsub(/"/, "", $1); goal = $1 == "generateAfter/10000" ? "< 16000" : "";
                                  printf "storylines: %s\t%.1f\tus\t%s\n", $1, $3, goal }' >>"$rows"

{
    printf 'benchmark\tfigure\tunit\tgoal\n'
    cat "$rows"
} | column -t -s "$(printf '\t')"
