#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test under an X server of its own (Xvfb picks a free display itself, so tests can run in
# parallel), on Qt's X platform instead of the offscreen one.
#   run_in_xvfb.sh [--wm] COMMAND [ARGS...]
# With --wm a window manager (openbox, installed by scripts/dev.sh) frames the windows.
set -u
wm=
if [ "${1:-}" = --wm ]; then
    wm=openbox
    shift
    command -v "$wm" >/dev/null || { echo "FAIL: $wm is not installed (scripts/dev.sh installs it)" >&2; exit 1; }
fi
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is not installed (scripts/dev.sh installs it)" >&2; exit 1; }
dir=$(mktemp -d)
manager=
trap 'kill $manager "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.05
done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$dir/display")"
# The X keyboard library copies counted, unterminated names with strndup, which strict string
# checks of the address sanitizer take for an overflow.
# The desktop's libraries keep some memory to the end, which the leak checker would report.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan_x11.supp:print_suppressions=0"
fi
export QT_QPA_PLATFORM=xcb
if [ -n "$wm" ]; then
    "$wm" --config-file /dev/null >"$dir/wm.log" 2>&1 &
    manager=$!
    # The manager has taken the screen once it names itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi
"$@"
