# Sourced by the scripts that play the game on an X screen with xdotool. Every step waits for
# the window it acts on, found by its exact title, with a time limit, and sends its keys to
# that window; nothing depends on how long the game took to get there.
# Callers define say() for their messages.

# How long a step waits for a window to come or go, in tenths of a second.
xwait_limit=${XWAIT_LIMIT:-300}

# The newest visible window with exactly that title, other than the ids given.
window() {
    local title=$1 id
    shift
    for _ in $(seq "$xwait_limit"); do
        for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | tac); do
            case " $* " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        sleep 0.1
    done
    say "no window \"$title\" appeared within $((xwait_limit / 10)) s" >&2
    return 1
}

# Waits until the window is no longer on screen (hidden or closed).
gone() {
    for _ in $(seq "$xwait_limit"); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
    done
    say "window $1 stayed on screen for $((xwait_limit / 10)) s" >&2
    return 1
}

# An open menu of the program whose windows have that class: a window of its own with no
# title (Qt names it after the program instead).
popup_menu() {
    local id name
    for _ in $(seq "$xwait_limit"); do
        for id in $(xdotool search --onlyvisible --classname "^${1//./\\.}\$" 2>/dev/null); do
            name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
            [ -z "$name" ] || [ "$name" = "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    say "no menu opened within $((xwait_limit / 10)) s" >&2
    return 1
}

# Keys go to the window that has the focus: without a window manager, give it the focus first.
keys() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" key "$@"
}
typed() { xdotool windowfocus --sync "$1" type --delay 20 "$2"; }

# Waits until the process has ended, and returns its exit status.
ended() {
    local pid=$1 status=0
    for _ in $(seq "$xwait_limit"); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        say "the game did not end within $((xwait_limit / 10)) s" >&2
        return 1
    fi
    wait "$pid" || status=$?
    return "$status"
}
