#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Time, peak memory and memory kept after loading large dictionary files, three runs each,
# medians; peaks beside those of an empty file and of the shipped list.
#   bench/load.sh BUILD_DIR [SHAPE:MEGABYTES ...]
# Shapes as in bench/dictionary_load.cpp. A file of nothing but four-letter words needs about
# 1.2 GB of memory for every 25 MB, so that shape stops at 100 MB unless asked for more.
set -euo pipefail

build=${1:?usage: bench/load.sh BUILD_DIR [SHAPE:MEGABYTES ...]}
shift
cases=(definitions:50 definitions:100 definitions:200 mixed:50 mixed:100 mixed:200
       words:25 words:50 words:100 none:200 lines:1 lines:10)
[ $# -eq 0 ] || cases=("$@")
tool=$(cd "$build" && pwd)/bench_dictionary_load
data=$(cd "$(dirname "$0")/../data" && pwd)
[ -x "$tool" ] || { echo "no $tool; build the bench_dictionary_load target" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One load: "lines words milliseconds after-kilobytes peak-kilobytes".
measure() {
    local out
    out=$(/usr/bin/time -v -o "$work/time" "$tool" load "$1")
    echo "$out $(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")"
}

: > "$work/empty.txt"
base=$(for run in 1 2 3; do measure "$work/empty.txt"; done | awk '{ print $5 }' | median)
shipped=$(for run in 1 2 3; do measure "$data/english1.txt"; done | awk '{ print $5 }' | median)

printf '%-11s %6s %9s %9s %8s %9s %9s %10s %10s\n' shape MB lines words ms peak_MB above_MB \
    bytes/word after_B/line
for case in "${cases[@]}"; do
    shape=${case%%:*}
    mb=${case##*:}
    file="$work/$shape-$mb.txt"
    "$tool" make "$shape" "$mb" "$file"
    runs=$(for run in 1 2 3; do measure "$file"; done)
    lines=$(echo "$runs" | awk 'NR == 1 { print $1 }')
    words=$(echo "$runs" | awk 'NR == 1 { print $2 }')
    ms=$(echo "$runs" | awk '{ print $3 }' | median)
    after=$(echo "$runs" | awk '{ print $4 }' | median)
    peak=$(echo "$runs" | awk '{ print $5 }' | median)
    awk -v s="$shape" -v mb="$mb" -v l="$lines" -v w="$words" -v ms="$ms" -v p="$peak" -v b="$base" \
        -v a="$after" 'BEGIN {
        perWord = w > 0 ? sprintf("%.0f", (p - b) * 1024 / w) : "-"
        perLine = l > 0 ? sprintf("%.1f", a * 1024 / l) : "-"
        printf "%-11s %6d %9d %9d %8d %9.1f %9.1f %10s %10s\n", s, mb, l, w, ms, p / 1024,
            (p - b) / 1024, perWord, perLine
    }'
    rm -f "$file"
done
echo "peak_MB of loading an empty file: $(awk -v b="$base" 'BEGIN { printf "%.1f", b / 1024 }')," \
    "of the shipped list: $(awk -v b="$shipped" 'BEGIN { printf "%.1f", b / 1024 }')"
