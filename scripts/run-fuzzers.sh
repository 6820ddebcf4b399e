#!/usr/bin/env bash
# `make fuzz`: runs every libFuzzer target of a fuzz build for FUZZ_SECONDS (default 60) each,
# FUZZ_JOBS (default: the number of cores) at a time, starting from the committed corpus, and
# prints each target's executions per second and inputs run. New inputs a run finds are kept in
# BUILD/fuzz-corpus/NAME; the committed seeds are not touched. An input that breaks a contract,
# crashes, leaks or hangs is written to BUILD/fuzz-findings/NAME/ and fails the run.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
manifest="$build/fuzz/fuzzers.txt"
logs="$build/fuzz-logs"
[ -s "$manifest" ] || { echo "no fuzz targets listed in $manifest" >&2; exit 1; }
mkdir -p "$logs"
# The settings target writes a file per input; a memory-backed folder keeps that fast.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

run_one() {
    local name=$1 binary=$2 dict=$3 seeds=$4
    local corpus="$build/fuzz-corpus/$name" findings="$build/fuzz-findings/$name"
    mkdir -p "$corpus" "$findings"
    local args=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
                -artifact_prefix="$findings/")
    [ -n "$dict" ] && args+=(-dict="$dict")
    # The first folder receives what the run finds; the committed seeds, where there are any yet,
    # only seed it.
    local inputs=("$corpus")
    [ -d "$seeds" ] && inputs+=("$seeds")
    "$binary" "${args[@]}" "${inputs[@]}" > "$logs/$name.log" 2>&1
}

names=()
while IFS=$'\t' read -r name binary dict seeds; do
    names+=("$name")
    run_one "$name" "$binary" "$dict" "$seeds" &
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done < "$manifest"
wait || true

echo "fuzzing ${seconds} s per target"
printf '%-24s %12s %14s %8s  %s\n' target "exec/s" "inputs run" corpus result
failed=0
total=0
for name in "${names[@]}"; do
    log="$logs/$name.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    corpus=$(find "$build/fuzz-corpus/$name" -type f | wc -l)
    findings=$(find "$build/fuzz-findings/$name" -type f | wc -l)
    result=ok
    if [ "$findings" -gt 0 ] || ! grep -q '^Done ' "$log"; then
        result="FAILED: $log, inputs in $build/fuzz-findings/$name/"
        failed=1
    fi
    total=$((total + ${runs:-0}))
    printf '%-24s %12s %14s %8s  %s\n' "$name" "${rate:-?}" "${runs:-?}" "$corpus" "$result"
done
echo "$total inputs run in all"
exit "$failed"
