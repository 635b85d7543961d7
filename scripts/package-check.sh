#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a player and as Debian would
# meet it: lintian accepts it, the files land where desktops, software centres and man look,
# the menu entry and the AppStream metadata are valid, the Qt run time comes along as
# dependencies, and the installed game starts from its menu entry's command, greets, and ends
# through File > Exit.
# Usage: package-check.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
app_id=example.hollowquill.korvax_zuzizidu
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

# Debian's own checker: no error and no warning (informational notes are allowed).
complaints=$(lintian --fail-on none "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
[ -z "$complaints" ] || fail "lintian rejects the package:"$'\n'"$complaints"
say "lintian raises no error and no warning"

# The packaged program carries Debian's hardening: PIE, stack protector, fortified calls,
# read-only relocations bound at start, stack-clash protection. The game is compiled with
# -fcf-protection too, but the mark hardening-check looks for is kept only when every object
# linked has it, and Debian 12's own start files (Scrt1.o, crti.o) do not: no program built on
# Debian 12 has it, /usr/bin/ls included. That one check is left out.
hardening=$(mktemp -d)
dpkg-deb -x "$deb" "$hardening"
report=$(hardening-check --nocfprotection "$hardening/usr/games/korvax-zuzizidu" 2>&1) || fail "hardening-check finds the game unhardened:"$'\n'"$report"
rm -rf "$hardening"
say "hardening-check:"$'\n'"$report"

check_tree() {  # the installed files under a prefix, the program in the folder given
    local prefix=$1 program_dir=$2
    [ -x "$prefix/$program_dir/korvax-zuzizidu" ] || fail "no program at $prefix/$program_dir/korvax-zuzizidu"
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
    appstreamcli validate --pedantic --no-net --no-color "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
        fail "the AppStream metadata is not valid: $(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app_id.metainfo.xml")"
    gzip -t "$prefix/share/man/man6/korvax-zuzizidu.6.gz" || fail "no manual page"
    for size in 16 32 48 64 128 256; do
        [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/korvax-zuzizidu.png" ] || fail "no ${size}px icon"
    done
    [ -s "$prefix/share/icons/hicolor/scalable/apps/korvax-zuzizidu.svg" ] || fail "no scalable icon"
    [ -s "$prefix/share/doc/korvax-zuzizidu/copyright" ] || fail "no copyright file"
}

# AppStream warns about anything, pedantic notes included, only on stderr or in its listing.
issues=$(appstreamcli validate --pedantic --no-net --no-color "app/$app_id.metainfo.xml" | grep -E '^[EWP]: ' || true)
[ -z "$issues" ] || fail "AppStream metadata:"$'\n'"$issues"

# cmake --install into a per-user prefix puts the program in bin/, the package in /usr/games.
prefix=$(mktemp -d)
unpacked=$(mktemp -d)
trap 'rm -rf "$prefix" "$unpacked"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix" bin
dpkg-deb -x "$deb" "$unpacked"
check_tree "$unpacked/usr" games
say "installed files, desktop entry, AppStream metadata and manual page are in place"

# The command the menu entry runs, found as a player's shell finds it (Debian puts /usr/games on
# every user's PATH, though not on root's).
command_of() { sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$1/share/applications/$app_id.desktop"; }

# In CI (root, a machine of its own) the package is installed for real with its dependencies
# and removed again afterwards; elsewhere the unpacked copy is played.
if [ "${CI:-}" = true ] && [ "$(id -u)" = 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    dpkg -i "$deb" >/dev/null 2>&1 || apt-get install -f -y -qq >/dev/null || fail "the package does not install"
    trap 'dpkg -r korvax-zuzizidu >/dev/null 2>&1 || true; rm -rf "$prefix" "$unpacked"' EXIT
    game=$(PATH="$PATH:/usr/local/games:/usr/games" command -v "$(command_of /usr)") ||
        fail "the menu entry's command is not on a player's PATH"
    man -w korvax-zuzizidu >/dev/null 2>&1 || fail "man korvax-zuzizidu finds no page"
    [ "$(MANWIDTH=80 man korvax-zuzizidu 2>/dev/null | head -n 1 | tr -s ' ')" = "KORVAX-ZUZIZIDU(6) Games KORVAX-ZUZIZIDU(6)" ] ||
        fail "man korvax-zuzizidu does not show the game's page"
else
    game="$unpacked/usr/games/$(command_of "$unpacked/usr")"
fi
bash scripts/try-headless.sh "$game" "$build/screens-installed" "$build/tests/window_layout" || fail "the installed game did not play through"
say "the installed game starts from its menu entry's command, plays and ends through File > Exit"
