#!/usr/bin/env bash
# Builds what a player downloads twice from the last commit, in two clones in different folders
# one after the other, and compares them bit for bit: the Windows .exe, its zip and its
# installer, and the Debian package. Where two differ, diffoscope says how, in
# build/reproducible/. Only committed work is built: commit first. Outside a git checkout (a
# released source archive) the two copies are copies of the source tree as it stands.
# Usage: reproducible.sh [--windows-only]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
say() { echo "reproducible: $*"; }
fail() { say "$*" >&2; exit 1; }

bash scripts/setup.sh
linux=1
[ "${1:-}" = --windows-only ] && linux=0
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    commit=$(git rev-parse HEAD)
    [ -z "$(git status --porcelain --untracked-files=no)" ] ||
        say "the work tree has uncommitted changes; building the last commit, $commit, without them"
    what="commit $commit"
else
    commit=""
    say "not a git checkout: building two copies of the source tree as it stands"
    what="the source tree"
fi
reports="$root/build/reproducible"
rm -rf "$reports"
mkdir -p "$reports"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each copy is built as a player's release is: only what ships, no tests, no benchmarks.
build_copy() {
    local dir=$1
    if [ -n "$commit" ]; then
        git clone -q --no-checkout "$root" "$dir"
        git -C "$dir" checkout -q "$commit"
    else
        mkdir -p "$dir"
        tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$dir" -xf -
    fi
    (
        cd "$dir"
        cmake --preset windows -DKORVAX_BUILD_TESTS=OFF -DKORVAX_BUILD_BENCH=OFF >/dev/null
        cmake --build --preset windows --target korvax-zuzizidu korvax-installer >/dev/null
        (cd build/windows && cpack -G ZIP >/dev/null)
        if [ "$linux" = 1 ]; then
            cmake --preset release -DKORVAX_BUILD_TESTS=OFF -DKORVAX_BUILD_BENCH=OFF >/dev/null
            cmake --build --preset release >/dev/null
            (cd build/release && cpack -G DEB >/dev/null)
        fi
    ) || fail "the build in $dir failed"
}

# What is compared, as paths inside a copy.
artefacts() {
    local dir=$1
    (cd "$dir" && ls build/windows/app/korvax-zuzizidu.exe build/windows/korvax-zuzizidu-*-win64.zip \
                      build/windows/korvax-zuzizidu-*-setup.exe)
    [ "$linux" = 0 ] || (cd "$dir" && ls build/release/korvax-zuzizidu_*.deb)
}

first="$work/first/korvax-zuzizidu"
second="$work/elsewhere/a/longer/path/korvax"
say "building $what in $first"
build_copy "$first"
say "building $what again in $second"
build_copy "$second"

different=0
for file in $(artefacts "$first"); do
    [ -f "$second/$file" ] || fail "the second build made no $file"
    one=$(sha256sum <"$first/$file" | cut -d' ' -f1)
    two=$(sha256sum <"$second/$file" | cut -d' ' -f1)
    if [ "$one" = "$two" ]; then
        say "same  $one  $(basename "$file")"
    else
        different=1
        report="$reports/$(basename "$file").diffoscope.txt"
        diffoscope --text "$report" "$first/$file" "$second/$file" >/dev/null 2>&1 || true
        say "DIFFERENT  $(basename "$file"): $one / $two; diffoscope's report: $report"
        head -n 40 "$report" 2>/dev/null || true
    fi
done
[ "$different" = 0 ] || fail "two builds of $what differ"
say "two builds of $what in different folders are the same, bit for bit"
