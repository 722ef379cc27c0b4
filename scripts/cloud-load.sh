#!/usr/bin/env bash
# Load test of gearbrawl-cloud on loopback: starts a private server (cloud-server.sh, one instance), runs
# CLIENTS concurrent players for SECONDS through the HTTP API (CloudLoadTest of the services tests) and prints
# requests per second, latencies and errors. Fails when a request failed, an update was lost or landed on
# another row, or the shared counter does not add up.
#
#   cloud-load.sh [SECONDS (default 30)] [CLIENTS (default 200)]
#
# Uses the build in $GB_BUILD_DIR (default build/); build first (scripts/build.sh build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
clients=${2:-200}
[[ $seconds =~ ^[0-9]+$ && $clients =~ ^[0-9]+$ ]] || { echo "usage: cloud-load.sh [SECONDS] [CLIENTS]" >&2; exit 2; }
build=${GB_BUILD_DIR:-$root/build}
tests=$build/tests/services_tests
[ -x "$tests" ] || { echo "cloud-load: no $tests (build first)" >&2; exit 1; }

dir=$(mktemp -d /tmp/gearbrawl-load.XXXXXX)
trap 'bash "$root/scripts/cloud-server.sh" stop --dir "$dir"' EXIT
bash "$root/scripts/cloud-server.sh" start --dir "$dir" --binary "$build/src/services/cloud/gearbrawl-cloud" >/dev/null
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
GB_CLOUD_DIR=$dir GB_CLOUD_LOAD_SECONDS=$seconds GB_CLOUD_LOAD_CLIENTS=$clients \
    "$tests" --gtest_filter='CloudLoadTest.*' --gtest_brief=1
echo "cloud-load: server log lines at warning or above: $(grep -c -E '^\[(warning|error)\]' "$dir/service.1.log" || true)"
