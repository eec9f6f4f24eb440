#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays an installed copy as its player would, under the X server of xvfb-run: in the options
# window picks the first scheme of the list, raises its contrast a step and replaces the stored
# scheme with that, applies it, leaves through File > Exit, starts again, and writes what the
# board's background shows in each run.
#   play_installed.sh GAME OUT_DIR
# OUT_DIR gets colour-before, colour-after and colour-again (a pixel of the main window's
# background as "r,g,b") and game.log; the exit status is not zero when a window never came.
set -u
game=$1
out=$2
log=$out/game.log

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The main window's title ends in two blanks; the message box is "Quintrel" alone.
main_window() { timeout 30 xdotool search --sync --onlyvisible --name '^Quintrel  $' | head -n 1; }
window_named() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
window_gone() {
    local i
    for i in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.5
}
keys() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "${@:2}"
    sleep 0.5
}
# A pixel of the board's background, beside the star, as "r,g,b".
background() {
    import -window "$1" -crop 1x1+6+40 -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n 1
}
# The Yes button of a two-button message box: the buttons sit side by side in the middle of the
# box, 40 pixels above its bottom edge.
click_yes() {
    local box width height
    box=$(window_named '^Quintrel$') || fail "no message box"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    width=$WIDTH
    height=$HEIGHT
    click "$box" $((width / 2 - 30)) $((height - 52))
}
start() {
    "$game" >>"$log" 2>&1 &
    pid=$!
    win=$(main_window) || fail "the game showed no window"
    [ -n "$win" ] || fail "the game showed no window"
    sleep 1 # the start-up timer loads the dictionary
}
finish() {
    # File > Exit, answered Yes.
    keys "$win" ctrl+q
    click_yes
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "File > Exit, Yes did not end the game"
    fi
    wait "$pid"
}

start
background "$win" >"$out/colour-before"
keys "$win" ctrl+comma
options=$(window_named '^Quintrel Options$') || fail "File > Options showed no window"
[ -n "$options" ] || fail "File > Options showed no window"
click "$options" 40 28   # the first scheme of the list
click "$options" 490 135 # the contrast bar's right arrow
click "$options" 462 165 # Replace, answered Yes, then OK
keys "$(window_named '^Quintrel$')" Return
keys "$(window_named '^Quintrel$')" Return
click "$options" 83 225 # Apply
background "$win" >"$out/colour-after"
click "$options" 83 247 # Exit
window_gone '^Quintrel Options$' || fail "Exit left the options window open"
finish

start
background "$win" >"$out/colour-again"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
