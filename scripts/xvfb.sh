# Sourced by the scripts that need a virtual X screen. The server's process id is the one this
# script started, kept from the start: other people's X servers on the machine are never touched.

# Starts a private Xvfb, sets DISPLAY and xvfb_pid; fails when no server came up in 10 s.
# XVFB_SCREEN sets its size (1280x900x24 unless given): a window at 144 dpi needs a larger one.
start_xvfb() {
    local dir number=""
    dir=$(mktemp -d)
    mkfifo "$dir/display"
    # -displayfd writes the display number once the server accepts connections.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x900x24}" -nolisten tcp 3>"$dir/display" 2>/dev/null &
    xvfb_pid=$!
    read -r -t 10 number <"$dir/display" || true
    rm -rf "$dir"
    if [ -z "$number" ]; then
        stop_xvfb
        return 1
    fi
    export DISPLAY=":$number"
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
