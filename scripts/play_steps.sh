# shellcheck shell=bash
# Sourced, after xwindows.sh, by the scripts that play the game with a mouse on an X screen, on
# Linux (Qt) and under Wine (Win32) alike. A control is clicked by its name: where it lies comes
# from the windows' own tables (the window_layout tool), so a control moved there is still
# found. List rows are chosen by key. Then the steps a session is made of, written once.
#
# The caller defines say(), fail() and shot NAME WINDOW_ID (a screenshot, or nothing), and calls
# load_layout with the command that prints the layout. raise_first=yes raises a window before
# clicking it: with no window manager, nothing else brings it to the front.

declare -A layout_place=()
raise_first=${raise_first:-no}

# Reads every window's and control's place: "FORM CONTROL LEFT TOP WIDTH HEIGHT", a client area
# under the control name "-".
load_layout() {
    local form control rest
    while read -r form control rest; do
        layout_place["$form $control"]=$rest
    done < <("$@" | tr -d '\r')
    [ -n "${layout_place[Form1 -]:-}" ] || fail "no window layout from: $*"
}

# Clicks the middle of a control of the game's window FORM, shown as X window ID. The client
# area lies at the bottom of the X window, with a menu bar above it and, where the toolkit draws
# its own frame (Wine), a border of equal width left, right and below.
click_control() {
    local id=$1 form=$2 control=$3 width height border top left place_top place_width place_height
    [ -n "${layout_place["$form $control"]:-}" ] || fail "window $form has no control $control"
    read -r _ _ client_width client_height <<<"${layout_place["$form -"]}"
    read -r left place_top place_width place_height <<<"${layout_place["$form $control"]}"
    read -r width height < <(xdotool getwindowgeometry "$id" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
    border=$(((width - client_width) / 2))
    top=$((height - client_height - border))
    [ "$raise_first" = yes ] && xdotool windowraise "$id"
    xdotool mousemove --window "$id" $((border + left + place_width / 2)) $((top + place_top + place_height / 2)) click 1
}

# Picks row ROW (0 for the first) of a list by key, after a click has given the list the focus.
pick_row() {
    local id=$1 form=$2 list=$3 row=$4
    click_control "$id" "$form" "$list"
    if [ "$row" -gt 0 ]; then
        keys "$id" Home $(printf 'Down %.0s' $(seq "$row"))
    else
        keys "$id" Home
    fi
}

# ---- The steps of a session. Each takes the X window it acts on and sets the ones it opens.

# From the title window, Run new Card: sets generator.
open_card_generator() {
    click_control "$1" Form1 cmdRun
    generator=$(window 'Korvax Card Generator')
}

# Names the show and books six matches, each winner, loser and finish its own.
book_card() {
    local generator=$1 match
    click_control "$generator" Form2 txtshowname
    keys "$generator" ctrl+a
    typed "$generator" "Korvax Rampage"
    for match in 1 2 3 4 5 6; do
        pick_row "$generator" Form2 List1 $((match - 1))       # winner
        pick_row "$generator" Form2 List2 $((match + 5))       # loser
        pick_row "$generator" Form2 List4 $((2 * match - 1))   # finish
        click_control "$generator" Form2 "setMatch$match"
    done
}

run_card() { click_control "$1" Form2 cmdRunCard; }

# Back to the title window; the card generator goes away.
back_to_title() {
    click_control "$1" Form2 cmdback
    gone "$1"
}

# From the title window, Korvax Business: sets business.
open_business() {
    click_control "$1" Form1 cmdBusiness
    business=$(window 'Korvax Business')
}

# From the business window, Call a meeting: sets meeting.
call_meeting() {
    click_control "$1" frmbusiness cmdMeeting
    meeting=$(window 'Meeting')
}

# Calls a meeting, holds it (screenshot NAME) and ends it.
hold_meeting() {
    call_meeting "$1"
    click_control "$meeting" frmMeeting cmdstart
    shot "$2" "$meeting"
    end_meeting "$meeting"
}
end_meeting() {
    click_control "$1" frmMeeting cmdEndMeeting
    gone "$1"
}

# From the business window, the storyline generator: sets stories. Generate proposes a
# storyline from the shows run, and it is started.
start_proposed_storyline() {
    click_control "$1" frmbusiness cmdStoryline
    stories=$(window 'Storyline Generator')
    click_control "$stories" frmStoryline cmdGenerate
    click_control "$stories" frmStoryline cmdStartProposal
}

# From the storyline generator STORIES, the season window: sets season.
open_season() {
    click_control "$1" frmStoryline cmdSeason
    season=$(window 'Korvax Season')
}

# File > Exit from the title window by its keys; the farewell is answered and the game must
# end with status 0. Screenshots NAME-farewell.
leave_game() {
    local title=$1 pid=$2 farewell status=0
    keys "$title" alt Down Return
    farewell=$(window 'Korvax Zuzizidu' "$title")
    shot "$3-farewell" "$farewell"
    keys "$farewell" Return
    ended "$pid" || status=$?
    [ "$status" = 0 ] || fail "the game ended with status $status after File > Exit"
}
