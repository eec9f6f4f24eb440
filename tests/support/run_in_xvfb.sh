#!/usr/bin/env bash
# Runs a test under an X server of its own (Xvfb picks a free display itself, so tests can run in
# parallel), on Qt's X platform instead of the offscreen one.
#   run_in_xvfb.sh COMMAND [ARGS...]
set -u
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is not installed (scripts/dev.sh installs it)" >&2; exit 1; }
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.05
done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$dir/display")"
export QT_QPA_PLATFORM=xcb
"$@"
