#!/usr/bin/env bash
# Runs every benchmark binary of a build folder and, for the app, the process-level figures:
# start-up of `korvana --shots` and the CPU an idle app uses.
set -euo pipefail
build=${1:-build/bench}
bin="$build/bin"
export QT_QPA_PLATFORM=offscreen

for bench in "$bin"/korvana_bench_*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done

if [ -x "$bin/korvana" ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    echo "== korvana --shots (process start to all review shots written)"
    TIMEFORMAT="%R s wall"
    for _ in 1 2 3; do
        time "$bin/korvana" --settings "$tmp/s.ini" --shots "$tmp/shots" >/dev/null 2>&1
    done
    echo "== idle app CPU over 5 s (logged in to a local lobby, nothing on screen changing)"
    port=$((20000 + RANDOM % 20000))
    "$bin/korvana-lobbyd" --db "$tmp/lobby.sqlite" --port "$port" >/dev/null 2>&1 &
    server=$!
    sleep 0.5
    "$bin/korvana" --settings "$tmp/s.ini" --lobby-port "$port" >/dev/null 2>&1 &
    pid=$!
    sleep 2
    read -r -a before < "/proc/$pid/stat"
    sleep 5
    read -r -a after < "/proc/$pid/stat"
    kill "$pid" "$server"
    ticks=$(( (after[13] + after[14]) - (before[13] + before[14]) ))
    hz=$(getconf CLK_TCK)
    awk -v t="$ticks" -v hz="$hz" 'BEGIN { printf "%.2f %% of one core\n", 100 * t / hz / 5 }'
fi
