#!/usr/bin/env bash
# Installs what is missing, checks that the tree is formatted as its .clang-format says, then
# builds and runs every test twice: once with warnings as errors, once under AddressSanitizer
# and UndefinedBehaviorSanitizer; then builds the Debian
# package and plays the packaged game; then builds the Windows version and runs its tests and
# the real .exe under Wine; then builds what ships twice and checks the two are the same.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
leg() { echo "== $1 took $((SECONDS - started)) s"; started=$SECONDS; }
started=$SECONDS

echo "== format"
bash scripts/format.sh --check

for preset in ci asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$(nproc 2>/dev/null || echo 2)"
    if [ "$preset" = ci ]; then
        echo "== package"
        bash scripts/package-check.sh build/ci
    fi
    leg "$preset build, tests$([ "$preset" = ci ] && echo ' and package')"
done

bash scripts/windows-test.sh
leg "windows build, tests and end to end"

echo "== reproducible builds"
bash scripts/reproducible.sh
leg "two builds of the last commit compared"
