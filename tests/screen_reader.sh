#!/usr/bin/env bash
# Runs screen_reader.py on a private virtual X screen with a session bus of its own, where the
# accessibility registry of AT-SPI starts for it. Usage: screen_reader.sh GAME DUMP_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/xvfb.sh"
start_xvfb || { echo "screen reader: Xvfb did not start"; exit 1; }
trap stop_xvfb EXIT
mkdir -p "$(dirname "$2")"
dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$1" "$2"
