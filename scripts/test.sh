#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the test suites (with the screenshot smoke test of
# the real binary under Xvfb), then the suites again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the services tests and the cloud server under ThreadSanitizer (a build of their own: TSan cannot be
# combined with ASan), then a short run of the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=dummy
bash scripts/install-deps.sh

jobs=$(nproc)
# Runs one step and reports its wall time and the CPU time of its processes, so a slow CI run shows which step
# to cut (on a shared machine the CPU time is the steadier figure).
step() {
    local name=$1 begin cpu_before cpu_after
    shift
    begin=$(date +%s.%N)
    cpu_before=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
    "$@"
    cpu_after=$(awk '{print $14 + $15 + $16 + $17}' /proc/$$/stat)
    awk -v name="$name" -v begin="$begin" -v end="$(date +%s.%N)" -v cpu="$((cpu_after - cpu_before))" \
        -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "ci step %-16s %7.1f s wall %7.1f s cpu\n", name, end - begin, cpu / hz }'
}

# Line-less debug information (-g1: functions only) is enough for a failing test's stack and links far quicker
# than -g; a developer's RelWithDebInfo folder keeps -g.
step build bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DGB_DEVELOPER=ON
step test ctest --test-dir build -j"$jobs" --output-on-failure

# The sanitizer build at -O1 with line tables only: quicker to compile and link than a full debug build, and the
# tests run several times faster under the sanitizers than at -O0.
step build-sanitize bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DGB_DEVELOPER=ON -DGB_BUILD_BENCH=OFF -DGB_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    step test-sanitize ctest --test-dir build-sanitize -j"$jobs" --output-on-failure -E screenshot_smoke

step tsan bash scripts/tsan.sh build-tsan

# A short run of every fuzz target (scripts/install-deps.sh brings clang and its fuzzer runtime; fuzz.sh runs
# them longer): the targets run side by side, FUZZ_SECONDS each.
if command -v clang++ >/dev/null; then
    step fuzz bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
fi
