#!/usr/bin/env bash
# Builds the Windows version of the game (MinGW-w64, the Win32 backend), runs its tests under
# Wine on a virtual X screen, then plays the real korvax-zuzizidu.exe end to end.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== windows build"
cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --build --preset windows --target korvax-installer
source scripts/xvfb.sh
source scripts/wine.sh
prepare_wine build/windows
start_xvfb || { echo "windows-test: Xvfb did not start"; exit 1; }
start_wineserver
trap 'stop_wineserver; stop_xvfb' EXIT
echo "== windows tests (under Wine)"
ctest --preset windows
echo "== windows end to end (under Wine)"
bash tests/end_to_end_wine.sh build/windows
echo "== windows planted library (under Wine)"
bash tests/planted_library_wine.sh build/windows
echo "== windows installer (under Wine)"
bash tests/installer_wine.sh build/windows
