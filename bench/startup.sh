#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time and peak memory of the game beside a bare window of the same size, in one run
# under a virtual X server.
#   bench/startup.sh BUILD_DIR [RUNS]        (RUNS of each program, default 20)
#
# Start-up is the time from launch until the main window is mapped and the dictionary is loaded.
# The map is seen by bench_wait_window, which waits for the X server's map event instead of asking
# the server again and again. The game says when it has loaded the dictionary on its log category
# "quintrel.startup", which is silent unless QT_LOGGING_RULES turns it on; the line is stamped
# the moment it arrives. The bare window's start-up is the time until it is mapped. Peak memory
# is the maximum resident set size reported by /usr/bin/time -v, with each program left running
# for the same half second after its start-up. The game runs in a fresh program folder with the
# shipped dictionary, schemes and help page, and no configuration.
set -euo pipefail

build=$(cd "${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-20}
for program in quintrel bench_bare_window bench_wait_window; do
    [ -x "$build/$program" ] || { echo "no $build/$program; build it first" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
    # A server number of its own, away from the 99 that other runs of xvfb-run start at.
    exec xvfb-run -a -n $((200 + RANDOM % 600)) -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"
cp "$build/quintrel" "$build/english1.txt" "$build/all.col" "$build/quintrel.htm" "$work/game/"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Our own copy of the server's key, which a clean-up of the temporary folder cannot take away.
if [ -n "${XAUTHORITY:-}" ]; then
    cp "$XAUTHORITY" "$work/Xauthority"
    export XAUTHORITY="$work/Xauthority"
fi


# Times are microseconds since the epoch, read without starting a process.
# One launch: prints "startup-ms mapped-ms peak-kB". Arguments: title pattern, whether to wait for the
# dictionary, then the command.
launch() {
    local title=$1 wait_loaded=$2
    shift 2
    rm -f "$work/log" "$work/loaded" "$work/mapped" "$work/time" "$work/stderr"
    mkfifo "$work/log" "$work/loaded" "$work/mapped"
    # Opened both ways so that neither end waits for the other to open.
    exec {loaded_fd}<>"$work/loaded"
    # Stamps the line the moment it comes: a shell blocked on read answers at once.
    (while IFS= read -r line; do
        [[ $line == *"start-up done"* ]] && echo "${EPOCHREALTIME/[.,]/}" >&"$loaded_fd"
        echo "$line" >> "$work/stderr"
    done < "$work/log") &
    local reader=$!
    "$build/bench_wait_window" "$title" 20 > "$work/mapped" &
    local waiter=$! ready="" mapped="" window="" pid="" loaded=0
    exec {mapped_fd}<"$work/mapped"
    read -r ready <&"$mapped_fd" || { echo "bench_wait_window did not start" >&2; exit 1; }
    local start=${EPOCHREALTIME/[.,]/}
    QT_LOGGING_RULES="quintrel.startup.info=true" \
        /usr/bin/time -v -o "$work/time" "$@" 2>"$work/log" >/dev/null &
    local timer=$!
    if ! read -r mapped window pid <&"$mapped_fd" ||
        { [ "$wait_loaded" = yes ] && ! read -r -t 20 loaded <&"$loaded_fd"; }; then
        echo "$* did not start within 20 s" >&2
        cat "$work/stderr" >&2 || true
        exit 1
    fi
    exec {mapped_fd}<&- {loaded_fd}<&-
    wait "$waiter" || true
    # The window names its process; a window that names none would make kill hit a whole group.
    [ "${pid:-0}" -gt 0 ] || { echo "$* named no process" >&2; exit 1; }
    sleep 0.5
    kill "$pid"
    wait "$timer" || true
    wait "$reader" || true
    awk -v s="$start" -v m="$mapped" -v l="$loaded" \
        -v kb="$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")" \
        'BEGIN { end = (l > m ? l : m); printf "%.1f %.1f %d\n", (end - s) / 1000, (m - s) / 1000, kb }'
}

game() { launch '^Quintrel  $' yes "$work/game/quintrel"; }
bare() { launch '^Bare window$' no "$build/bench_bare_window" "$width" "$height"; }
menu() { launch '^Bare window$' no "$build/bench_bare_window" "$width" "$height" menu; }

# The bare windows get the game window's size, as the X server sees it.
mkfifo "$work/first"
"$build/bench_wait_window" '^Quintrel  $' 20 > "$work/first" &
exec {first_fd}<"$work/first"
read -r ready <&"$first_fd"
"$work/game/quintrel" 2>/dev/null &
warm=$!
read -r _ window _ <&"$first_fd" || { echo "the game did not start within 20 s" >&2; exit 1; }
exec {first_fd}<&-
eval "$(xdotool getwindowgeometry --shell "$window")"
width=$WIDTH height=$HEIGHT
kill "$warm"
wait "$warm" || true
programs=(bare menu game)
for program in "${programs[@]}"; do
    "$program" > /dev/null # the first launch of each warms the caches
done
for ((run = 0; run < runs; ++run)); do
    for program in "${programs[@]}"; do
        "$program" >> "$work/$program.txt"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A ms up kb
for program in "${programs[@]}"; do
    ms[$program]=$(awk '{ print $1 }' "$work/$program.txt" | median)
    up[$program]=$(awk '{ print $2 }' "$work/$program.txt" | median)
    kb[$program]=$(awk '{ print $3 }' "$work/$program.txt" | median)
done
echo "window ${width}x${height}, $runs runs each, medians"
echo "bare: an empty main window; menu: the same with the game's two menus and one line of text"
echo "start-up: until mapped and, for the game, the dictionary loaded; mapped: until mapped"
printf '%-14s %12s %12s %12s\n' "" start-up_ms mapped_ms peak_MB
for program in "${programs[@]}"; do
    awk -v n="$program" -v t="${ms[$program]}" -v u="${up[$program]}" -v k="${kb[$program]}" \
        'BEGIN { printf "%-14s %12.1f %12.1f %12.1f\n", n, t, u, k / 1024 }'
done
for base in bare menu; do
    awk -v n="game / $base" -v g="${ms[game]}" -v b="${ms[$base]}" -v gu="${up[game]}" \
        -v bu="${up[$base]}" -v gk="${kb[game]}" -v bk="${kb[$base]}" \
        'BEGIN { printf "%-14s %11.2fx %11.2fx %+11.1f\n", n, g / b, gu / bu, (gk - bk) / 1024 }'
done
