#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer, in build-fuzz) and runs
# each for SECONDS (default 60) from its seed corpus fuzz/corpus/<target>, JOBS targets at a time (default: the
# number of cores). What a run adds to the corpus stays in build-fuzz/corpus and its log in build-fuzz/logs; a
# crashing input is written to build-fuzz/artifacts and ends the script with failure.
# fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${JOBS:-$(nproc)}
dir=build-fuzz
source scripts/compiler-cache.sh
# -O1 with line tables: quick to build, fast enough to fuzz, and crash stacks name their lines.
cmake -S . -B "$dir" -G "Unix Makefiles" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" "${launcher[@]}" \
    -DGB_UNITY_BUILD=ON -DGB_FUZZ=ON -DGB_SANITIZE=address,undefined -DGB_BUILD_TESTS=OFF -DGB_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
mkdir -p "$dir/artifacts" "$dir/logs"

# Runs one target; its exit status is libFuzzer's (non-zero for a crash, a leak, a time-out or a memory blow-up).
run() {
    local target=$1 dir=$2 seconds=$3
    mkdir -p "$dir/corpus/$target" "fuzz/corpus/$target"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 "$dir/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -timeout=10 -max_len=8192 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/$target-" "$dir/corpus/$target" "fuzz/corpus/$target" \
        >"$dir/logs/$target.log" 2>&1
}
export -f run

echo "fuzz: ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run "$@"' _ {} "$dir" "$seconds" || status=$?
for target in "${targets[@]}"; do
    log="$dir/logs/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} executions, peak ${rss:-?} MB"
    grep -E "^==[0-9]+==ERROR|^SUMMARY|Test unit written|ERROR: libFuzzer" "$log" || true
done
if [ "$status" -ne 0 ]; then
    echo "fuzz: a target failed (logs in $dir/logs, inputs in $dir/artifacts)" >&2
    exit 1
fi
