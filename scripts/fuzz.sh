#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer, in build-fuzz) and runs
# each for SECONDS (default 60) from its seed corpus fuzz/corpus/<target>. What a run adds to the corpus stays
# in build-fuzz/corpus; a crashing input is written to build-fuzz/artifacts and ends the script with failure.
# fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
dir=build-fuzz
cmake -S . -B "$dir" -G "Unix Makefiles" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGB_FUZZ=ON -DGB_SANITIZE=address,undefined -DGB_BUILD_TESTS=OFF -DGB_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
mkdir -p "$dir/artifacts"
for target in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$target" "fuzz/corpus/$target"
    echo "== fuzz_$target for ${seconds}s"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 "$dir/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/$target-" "$dir/corpus/$target" "fuzz/corpus/$target" 2>&1 |
        grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY|artifact_prefix)|Test unit written" ||
        true
    if [ "${PIPESTATUS[0]}" -ne 0 ]; then
        echo "fuzz_$target found a crash (see $dir/artifacts)" >&2
        exit 1
    fi
done
