#!/usr/bin/env bash
# Plays the game by keyboard under the Orca screen reader, on a private virtual X screen with a
# session bus, an accessibility bus, a speech server (speaking to no sound card) and a window
# manager of its own, and checks what Orca spoke. Every process it starts is ended by the id
# kept when it started. Usage: orca.sh GAME SPOKEN_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "$1")
spoken=$(realpath -m "$2")
fail() { echo "orca: $*"; exit 1; }
for tool in orca speech-dispatcher openbox dbus-daemon xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh installs it"
done

work=$(mktemp -d)
pids=()
stop_all() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
        # Orca may take its time to leave after the game is gone; it gets five seconds.
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    stop_xvfb
    # Orca's own log beside what it spoke, for when a step fails.
    cp "$work/orca.debug" "${spoken%.*}.debug" 2>/dev/null || true
    rm -rf "$work"
}
source "$here/../scripts/xvfb.sh"
start_xvfb || fail "Xvfb did not start"
trap stop_all EXIT

# Orca, speech-dispatcher and the accessibility bus keep their settings and sockets here.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
# Speech needs no sound card: the default sound device swallows what it is given.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"

dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-pid 2>/dev/null >"$work/bus.pid" &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
for _ in $(seq 100); do [ -S "$work/bus" ] && break; sleep 0.1; done
[ -S "$work/bus" ] || fail "the session bus did not start"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

cp -r /etc/speech-dispatcher "$work/speechd"
printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\n' >>"$work/speechd/speechd.conf"
speech-dispatcher -s -t 0 -C "$work/speechd" >"$work/speechd.log" 2>&1 &
pids+=($!)

# Windows are activated by the window manager once it runs: it says so on the root window. A
# busy machine's X server may refuse its first connection: it gets three tries.
wm_runs() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]; }
for _ in 1 2 3; do
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do wm_runs && break; kill -0 "${pids[-1]}" 2>/dev/null || break; sleep 0.1; done
    wm_runs && break
done
wm_runs || fail "openbox did not start: $(tail -3 "$work/openbox.log")"

# Orca writes its debug file in blocks; this copy writes it line by line, so each spoken text
# can be waited for as it comes. Orca also looks for other Orcas of the same user by name
# (pgrep), to refuse to start beside them or, with --replace, to kill them: on a machine that
# runs other sessions, or this test twice, those are not this session's. This copy sees only
# itself.
sed -e 's/open(args.debug_file, .w.)/open(args.debug_file, "w", buffering=1)/' \
    -e 's/^def otherOrcas():$/def otherOrcas():\n    return []\ndef usersOrcas():/' /usr/bin/orca >"$work/orca"
grep -q 'buffering=1' "$work/orca" || fail "this Orca opens its debug file in another way"
grep -q '^def usersOrcas():' "$work/orca" || fail "this Orca looks for other Orcas in another way"
mkdir -p "$work/orca-settings" "$HOME/Tendrel/korvax" "$(dirname "$spoken")"
# Debian's own python, which has pyatspi; another one on PATH would not start Orca. The player
# starts Orca after the game: the game must still be heard.
/usr/bin/python3 "$here/orca_play.py" "$game" "$spoken" "$HOME" \
    /usr/bin/python3 "$work/orca" -u "$work/orca-settings" --debug-file="$work/orca.debug"
