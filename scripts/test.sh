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
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGB_DEVELOPER=ON
ctest --test-dir build -j"$jobs" --output-on-failure

bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DGB_DEVELOPER=ON -DGB_BUILD_BENCH=OFF \
    -DGB_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize -j"$jobs" --output-on-failure -E screenshot_smoke

bash scripts/tsan.sh build-tsan

# A short run of every fuzz target (scripts/install-deps.sh brings clang and its fuzzer runtime; fuzz.sh runs
# them longer): the targets run side by side, FUZZ_SECONDS each.
if command -v clang++ >/dev/null; then
    bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
fi
