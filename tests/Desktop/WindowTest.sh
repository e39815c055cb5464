#!/usr/bin/env bash
# Plays in the real window, on a display of its own and with no sound device. Usage: WindowTest.sh BUILD_FOLDER
set -euo pipefail
[[ ${2:-} == --inside ]] || exec xvfb-run -a -s '-screen 0 1280x720x24' bash "$0" "$1" --inside
cd "$1"
folder=$(mktemp -d)
trap '{ kill -KILL $(jobs -p) || true; wait; } 2>/dev/null; rm -rf "$folder"' EXIT
export HOME=$folder XDG_CONFIG_HOME=$folder XDG_DATA_HOME=$folder LC_ALL=C.UTF-8 SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    cat "$folder/log" >&2
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Velloro$'); }
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
is_idle() {
    local before=$(ticks)
    sleep 2
    (($(ticks) - before <= 2 * $(getconf CLK_TCK) * 2 / 100))
}
logged() { grep -q " $1\$" "$folder/log"; }
heard() { [[ $(sed -n 's/^\[info\] //p' "$folder/log" | grep -v ^size | paste -sd,) == "$1" ]]; }

# start COMMAND...
start() {
    "$@" >"$folder/log" 2>&1 &
    game=$!
    eventually "no window opened" find_window
}

# Until its first frame the window is still being set up, which can undo a resize or a minimising.
start_probe() {
    start ./velloro-window-probe "$folder/probe"
    eventually "the probe drew no frame" logged "size .*"
}

ends_cleanly() {
    eventually "$1 did not end the game" has_ended
    wait "$game" || fail "$1 ended the game with status $?"
}

openbox --startup "touch $folder/managed" >/dev/null 2>&1 &
eventually "the window manager did not start" test -e "$folder/managed"
# The first key pressed after the window manager started makes it bind its keys afresh, and alt+F4 pressed meanwhile
# reaches the game as two plain keys. A key that nothing uses does that here instead, and the game's window, which
# the window manager shows only after it has dealt with what came before, is the sign that it is done.
xdotool key shift

# The game itself.
start ./velloro --data-dir "$folder/data"
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH < HEIGHT && HEIGHT < 720)) || fail "a window of ${WIDTH}x$HEIGHT is not upright within the display"
eventually "the tutorial did not start" logged StartFirstPhase
# The three objects that it points at stand side by side, a little below the middle.
merges() {
    for share in 27 50 73; do
        xdotool mousemove --window "$window" $((WIDTH * share / 100)) $((HEIGHT * 6 / 10)) click 1 sleep 0.3
    done
    logged "Titredi Explosion"
}
eventually "clicks on three alike merged nothing" merges
xdotool windowminimize "$window"
eventually "the minimised game went on using more than 2% of a core" is_idle
xdotool windowactivate "$window"
eventually "the window was not restored" has_focus
xdotool key alt+F4
ends_cleanly "closing the window"
! grep '^\[error\]' "$folder/log" | grep -v 'Locale : ' || fail "the game logged an error"

# What reaches a scene. The probe's button is in the picture's top left corner, beside a bar 160 wide.
start_probe
xdotool windowsize "$window" 800 640
eventually "the picture did not follow the window" logged "size 480x640"
eventually "the window did not get the keyboard" has_focus
xdotool mousemove --window "$window" 20 20 click 1 key a mousemove --window "$window" 180 20 click 1 key Return
story="paused false,key A,text a,click,key Return"
eventually "the input did not arrive as: $story" heard "$story"
xdotool windowminimize "$window"
eventually "minimising reported no pause" heard "$story,paused true"
xdotool windowactivate "$window"
eventually "restoring reported no resume" heard "$story,paused true,paused false"
eventually "the window was not restored" has_focus
story="$story,paused true,paused false"
# Another window in front sends it to the background too.
./velloro-window-probe "$folder/other" >"$folder/other-log" 2>&1 &
other_game=$!
find_other() { other=$(xdotool search --onlyvisible --name '^Velloro$' | grep -vx "$window" | head -1); }
eventually "no second window opened" find_other
xdotool windowactivate "$other"
eventually "a window in front reported no pause" heard "$story,paused true"
kill -TERM "$other_game"
wait "$other_game" || true
xdotool windowactivate "$window"
eventually "the focus coming back reported no resume" heard "$story,paused true,paused false"
eventually "the window did not get the focus back" has_focus
xdotool key alt+F4
ends_cleanly "closing the window"
logged quit || fail "closing the window ran no quit hook"

start_probe
xdotool windowminimize "$window"
eventually "minimising reported no pause" logged "paused true"
kill -TERM "$game"
ends_cleanly SIGTERM
logged quit || fail "SIGTERM ran no quit hook"

# stops LINE COMMAND...: it says why it stops in a message box and, once that is closed, in the line, and ends with 1.
stops() {
    local status=0 box said
    # Not the log of a copy that may be running.
    "${@:2}" >"$folder/stopped" 2>&1 &
    game=$!
    # Unlike the game's window, the box has no class.
    find_box() {
        for box in $(xwininfo -root -tree | awk '/"Velloro"/ {print $1}'); do
            xprop -id "$box" WM_CLASS | grep -q 'not found' && return
        done
        false
    }
    eventually "no message box said: $1" find_box
    xdotool windowactivate --sync "$box" key Return
    eventually "closing the message box did not end the game" has_ended
    wait "$game" || status=$?
    said=$(tail -n 1 "$folder/stopped")
    [[ $status == 1 && $said == "velloro: $1" ]] || fail "the game ended with $status, saying: $said"
}

# A profile that cannot be read is neither set aside nor written over: the game says so at the end and stops.
mkdir -p "$folder/locked/saveData.json"
stops "Cannot read $folder/locked/saveData.json: Is a directory" ./velloro --data-dir "$folder/locked"
[[ -d $folder/locked/saveData.json && ! -e $folder/locked/saveData.json.bad ]] || fail "the unreadable profile was moved"

# One copy to a data folder, and one to a store, however the folder is spelt.
start ./velloro --data-dir "$folder/data" --store-dir "$folder/store"
first=$game
stops "Another copy of the game is using the data folder $folder/data" ./velloro --data-dir "$folder/data/"
stops "Another copy of the game is using the store's folder $folder/store" \
    ./velloro --data-dir "$folder/other" --store-dir "$folder//store"
kill -0 "$first" || fail "the first copy ended"
