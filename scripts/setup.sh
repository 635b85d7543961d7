#!/usr/bin/env bash
# Installs what building, testing and playing the game need on Debian 12. Safe to run again:
# it installs only what is missing and says so in one line when it cannot.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config git   # git: the reproducibility check builds from the last commit
    clang-format-14                      # the tree's formatting, checked by the test command
    qt6-base-dev qt6-qpa-plugins         # Qt Widgets, Qt Test and the offscreen platform
    libgtest-dev libbenchmark-dev        # the rules' tests and the benchmarks
    libsqlite3-dev sqlite3 tcl           # the season file; tcl makes SQLite's amalgamation for Windows
    fonts-dejavu-core fonts-dejavu-extra fontconfig   # no fonts, no text; Condensed fits the title
    fonts-noto-color-emoji               # emoji in show names
    locales                              # a decimal-comma locale for the number tests
    xvfb xauth xdotool x11-utils imagemagick   # playing headless and taking screenshots
    desktop-file-utils dpkg-dev file     # checking the desktop entry, building the package
    lintian appstream man-db             # Debian's package checker, AppStream metadata, manual pages
    bsdextrautils strace                 # column for the benchmark table; strace for the durability check
    dbus-daemon at-spi2-core python3-pyatspi   # reading the game as a screen reader does (AT-SPI)
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox   # playing it under Orca
    g++-mingw-w64-x86-64 googletest      # the Windows build, cross-compiled, and GoogleTest's sources for it
    wine wine64 fonts-wine               # running the Windows build and its tests
    nsis                                 # the Windows installer
    devscripts diffoscope-minimal        # hardening-check on the package; why two builds differ
)

say() { echo "setup: $*"; }

if ! command -v apt-get >/dev/null 2>&1; then
    say "apt-get not found: this set-up is for Debian 12; install CMake, Ninja, a C++20 compiler, Qt 6 Widgets, GoogleTest and Google Benchmark yourself."
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        need_root=1
    fi
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "${need_root:-0}" = 1 ]; then
        say "cannot install ${missing[*]}: run as root or install sudo."
        exit 1
    fi
    say "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! "${as_root[@]}" apt-get update -qq || ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
        say "could not install ${missing[*]} with apt-get; see the messages above."
        exit 1
    fi
fi

# A locale whose decimal point is a comma, so the tests can prove ratings never take one.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    if [ "${need_root:-0}" = 1 ] || ! "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null; then
        say "could not make the de_DE.UTF-8 locale; the decimal-comma test will be skipped."
    fi
fi
exit 0
