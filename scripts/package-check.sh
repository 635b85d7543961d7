#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a player would meet it: the
# files land where desktops look, the menu entry is valid, the Qt run time comes along as
# dependencies, and the installed game starts, greets, and ends through File > Exit.
# Usage: package-check.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
say() { echo "package-check: $*"; }
fail() { say "$*"; exit 1; }

rm -f "$build"/korvax-zuzizidu_*.deb
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack could not build the package"
deb=$(ls "$build"/korvax-zuzizidu_*.deb)
say "built $deb"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed (Depends: $depends)"
done

check_tree() {  # the installed files under a prefix
    local prefix=$1
    [ -x "$prefix/bin/korvax-zuzizidu" ] || fail "no program at $prefix/bin/korvax-zuzizidu"
    desktop-file-validate "$prefix/share/applications/korvax-zuzizidu.desktop" || fail "the desktop entry is not valid"
    for size in 16 32 48 64 128 256; do
        [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/korvax-zuzizidu.png" ] || fail "no ${size}px icon"
    done
    [ -s "$prefix/share/icons/hicolor/scalable/apps/korvax-zuzizidu.svg" ] || fail "no scalable icon"
}

# cmake --install into a fresh prefix, and the package's own contents.
prefix=$(mktemp -d)
unpacked=$(mktemp -d)
trap 'rm -rf "$prefix" "$unpacked"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix"
dpkg-deb -x "$deb" "$unpacked"
check_tree "$unpacked/usr"
say "installed files and desktop entry are in place"

# In CI (root, a machine of its own) the package is installed for real with its dependencies
# and removed again afterwards; elsewhere the unpacked copy is played.
if [ "${CI:-}" = true ] && [ "$(id -u)" = 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    dpkg -i "$deb" >/dev/null 2>&1 || apt-get install -f -y -qq >/dev/null || fail "the package does not install"
    trap 'dpkg -r korvax-zuzizidu >/dev/null 2>&1 || true; rm -rf "$prefix" "$unpacked"' EXIT
    game=/usr/bin/korvax-zuzizidu
    [ -f /usr/share/applications/korvax-zuzizidu.desktop ] || fail "the desktop entry was not installed"
else
    game="$unpacked/usr/bin/korvax-zuzizidu"
fi
bash scripts/try-headless.sh "$game" "$build/screens-installed" || fail "the installed game did not play through"
say "the installed game starts, plays and ends through File > Exit"
