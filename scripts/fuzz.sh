#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang in build-fuzz and runs each for a bounded time, starting
# from its seed corpus in fuzz/corpus/<target>. Any crash, leak, sanitizer report or failed check
# fails the run; the input that caused it is kept under build-fuzz/artifacts/<target>/.
#   FUZZ_SECONDS=60      seconds per target
#   FUZZ_TARGETS="..."   the targets to run (all by default)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUINTREL_FUZZ_BUILD_DIR:-$here/build-fuzz}
jobs=$(nproc 2>/dev/null || echo 2)
seconds=${FUZZ_SECONDS:-60}
targets=(${FUZZ_TARGETS:-fuzz_wildcard fuzz_dictionary fuzz_config fuzz_schemes fuzz_scheme_names
         fuzz_message_type fuzz_puzzle_code fuzz_statistics fuzz_saved_game fuzz_daily_record
         fuzz_window_settings})

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing; bash scripts/dev.sh test installs it" >&2
    exit 1
fi

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUINTREL_FUZZ=ON -DQUINTREL_BUILD_TESTS=OFF -DQUINTREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target quintrel_fuzz_targets

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
if [ -x "$symbolizer" ]; then
    export ASAN_SYMBOLIZER_PATH=$symbolizer
fi
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen

failed=()
summary="$build/fuzz-summary.txt"
printf '%-20s %12s %8s %16s %6s %s\n' target executions exec/s corpus coverage result >"$summary"
# One target: its run, then its line of the summary in a file of its own.
run_target() {
    local t=$1
    local corpus="$build/corpus/$t" artifacts="$build/artifacts/$t" log="$build/logs/$t.log"
    mkdir -p "$corpus" "$artifacts" "$(dirname "$log")" "$build/run/$t"
    # New inputs go to the build's corpus; the seeds in the repository stay as they are.
    local result=ok
    if ! (cd "$build/run/$t" && "$build/fuzz/$t" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$corpus" "$here/fuzz/corpus/$t") >"$log" 2>&1; then
        result=FAILED
    fi
    local execs rate last units cov
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    # libFuzzer's last status line: the corpus it ended with (units/bytes) and the edges covered.
    last=$(grep -E '^#[0-9]+.*corp: ' "$log" | tail -n 1 || true)
    units=$(sed -n 's/.*corp: \([0-9]*\/[0-9]*[a-zA-Z]*\).*/\1/p' <<<"$last")
    cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")
    printf '%-20s %12s %8s %16s %6s %s\n' "$t" "${execs:-?}" "${rate:-?}" "${units:-?}" "${cov:-?}" \
        "$result" >"$build/logs/$t.summary"
}

# The targets run side by side, as many at once as there are cores.
echo "fuzz: ${targets[*]} for ${seconds}s each, $jobs at a time"
running=0
for t in "${targets[@]}"; do
    run_target "$t" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait || true
for t in "${targets[@]}"; do
    cat "$build/logs/$t.summary" >>"$summary"
    if ! grep -q ' ok$' "$build/logs/$t.summary"; then
        failed+=("$t")
        tail -n 40 "$build/logs/$t.log" >&2
    fi
done
cat "$summary"
# Each target is meant to run at a thousand inputs a second or more; a slower one is named.
awk 'NR > 1 && $3 ~ /^[0-9]+$/ && $3 < 1000 { print "fuzz: " $1 " ran " $3 " inputs a second" }' \
    "$summary" >&2
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: failed: ${failed[*]} (inputs in $build/artifacts)" >&2
    exit 1
fi
