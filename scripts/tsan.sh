#!/usr/bin/env bash
# ThreadSanitizer run of what works on more than one thread: the cloud client (worker threads handing replies to
# the main thread), the crash forwarder and analytics log, and the cloud server itself, which the services tests
# start as their fixture and load with concurrent players; the fault tests play the game against scripted
# services on threads of their own. Builds only those two test folders and the server, in build-tsan (or DIR),
# and fails on any race report, of a test or of the server.
#
#   tsan.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-tsan}
source scripts/compiler-cache.sh
cmake -S . -B "$dir" -G "Unix Makefiles" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DGB_DEVELOPER=ON \
    -DGB_UNITY_BUILD=ON -DGB_BUILD_BENCH=OFF -DGB_SANITIZE=thread >/dev/null
cmake --build "$dir" -j"$(nproc)" --target services_tests faults_tests gearbrawl-cloud

reports=$(mktemp -d /tmp/gearbrawl-tsan.XXXXXX)
trap 'rm -rf "$reports"' EXIT
status=0
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 log_path=$reports/race suppressions=$PWD/scripts/tsan-suppressions.txt" \
    ctest --test-dir "$dir" -j"$(nproc)" --output-on-failure -E '_NOT_BUILT|screenshot' || status=$?
if compgen -G "$reports/race*" >/dev/null; then
    cat "$reports"/race*
    echo "tsan: ThreadSanitizer reported a race (above)" >&2
    exit 1
fi
exit "$status"
