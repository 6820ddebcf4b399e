#!/usr/bin/env bash
# Runs every benchmark binary of a build folder and, for the app, the process-level figures: the
# cold starts of `korvana-build` and of the app to its first paint, each beside a bare Qt program
# (bench/startup), start-up of `korvana --shots` and the CPU an idle app uses.
set -euo pipefail
build=${1:-build/bench}
bin="$build/bin"
export QT_QPA_PLATFORM=offscreen

for bench in "$bin"/korvana_bench_*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done

# The median wall time in ms of 21 runs of a command, its output dropped.
median_ms() {
    for _ in $(seq 21); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        echo $(( ($(date +%s%N) - start) / 1000 ))
    done | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[11] / 1000 }'
}

# Prints one process's median cold start beside its bare Qt program's and their ratio.
versus() {
    label=$1
    bare=$2
    shift 2
    ours=$(median_ms "$@")
    floor=$(median_ms "$bare")
    awk -v l="$label" -v a="$ours" -v b="$floor" \
        'BEGIN { printf "%s: %s ms, bare Qt program %s ms (x%.1f)\n", l, a, b, a / b }'
}

if [ -x "$bin/korvana-build" ] && [ -x "$bin/korvana_bare_core" ]; then
    echo "== korvana-build, whole process (median of 21)"
    versus "korvana-build" "$bin/korvana_bare_core" "$bin/korvana-build"
fi

if [ -x "$bin/korvana" ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    if [ -x "$bin/korvana_bare_window" ]; then
        echo "== korvana cold start to first paint, whole process (median of 21)"
        versus "korvana --exit-after-first-paint" "$bin/korvana_bare_window" \
            "$bin/korvana" --settings "$tmp/first.ini" --exit-after-first-paint
    fi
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
