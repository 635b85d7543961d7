#!/usr/bin/env bash
# Makes SQLite's amalgamation (sqlite3.c and sqlite3.h) for the Windows build from Debian's own
# source package, of the same version as this machine's libsqlite3-dev, which the Linux build
# links: nothing is downloaded from anywhere else and no third-party source is committed. The
# system's apt set-up is left as it is: the source list is a private one. Safe to run again: an
# amalgamation already made is kept.
# Usage: sqlite-source.sh FOLDER    (prints the folder that holds sqlite3.c)
set -euo pipefail
out=$(realpath -m "$1")
say() { echo "sqlite-source: $*" >&2; }
version=$(dpkg-query -W -f='${Version}' libsqlite3-dev 2>/dev/null) ||
    { say "libsqlite3-dev is not installed; run scripts/setup.sh first."; exit 1; }
made="$out/$version"
if [ -f "$made/sqlite3.c" ] && [ -f "$made/sqlite3.h" ]; then
    echo "$made"
    exit 0
fi
for tool in apt-get dpkg-source tclsh make cc; do
    command -v "$tool" >/dev/null || { say "$tool is missing; run scripts/setup.sh first."; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/parts" "$work/source"
for suite in bookworm:debian bookworm-security:debian-security bookworm-updates:debian; do
    printf 'Types: deb-src\nURIs: http://deb.debian.org/%s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n' \
        "${suite#*:}" "${suite%%:*}" >>"$work/parts/source.sources"
done
private=(-o "Dir::Etc::SourceParts=$work/parts" -o Dir::Etc::SourceList=/dev/null -o "Dir::State::Lists=$work/lists")
apt-get "${private[@]}" update -qq >/dev/null 2>&1 || { say "apt-get could not read Debian's source lists."; exit 1; }
(cd "$work/source" && apt-get "${private[@]}" source --download-only -qq "sqlite3=$version" >/dev/null 2>&1) ||
    { say "Debian's source package sqlite3 $version could not be fetched."; exit 1; }
dpkg-source -x "$work"/source/sqlite3_*.dsc "$work/tree" >/dev/null 2>&1 || { say "dpkg-source could not unpack sqlite3 $version."; exit 1; }
mkdir -p "$work/tree/amalgamation"
(cd "$work/tree/amalgamation" && ../configure --quiet >/dev/null 2>&1 && make -s sqlite3.c >/dev/null 2>&1) ||
    { say "SQLite's amalgamation could not be made from its sources."; exit 1; }
mkdir -p "$made"
cp "$work/tree/amalgamation/sqlite3.c" "$work/tree/amalgamation/sqlite3.h" "$made/"
say "made SQLite $version's amalgamation in $made"
echo "$made"
