#!/usr/bin/env bash
# Installs what is missing, cross-compiles the Windows version with MinGW-w64, packs
# korvax-zuzizidu.exe with the README and the licence into a zip, and makes the installer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target korvax-zuzizidu
rm -f build/windows/korvax-zuzizidu-*.zip
(cd build/windows && cpack -G ZIP >/dev/null) || { echo "windows-package: cpack could not make the zip"; exit 1; }
echo "windows-package: $(ls build/windows/korvax-zuzizidu-*.zip) (korvax-zuzizidu.exe, README.md, LICENSE)"
cmake --build --preset windows --target korvax-installer >/dev/null ||
    { echo "windows-package: makensis could not make the installer"; exit 1; }
echo "windows-package: $(ls build/windows/korvax-zuzizidu-*-setup.exe) (installs per user; /S for a silent install)"
