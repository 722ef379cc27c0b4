#!/usr/bin/env bash
# Load tests of gearbrawl-cloud on loopback, through the whole stack (cloud-server.sh start --proxy: nginx with
# TLS in front of INSTANCES instances, default 2), and print requests per second, latencies and errors.
#
#   cloud-load.sh [SECONDS (default 30)] [CLIENTS (default 200)] [--stop-instance]
#       CLIENTS concurrent players through the proxy (CloudLoadTest of the services tests). Fails when a
#       request failed, an update was lost or landed on another row, or the shared counter does not add up.
#   cloud-load.sh --wrk CONNECTIONS [SECONDS] [--stop-instance] [--direct]
#       wrk with CONNECTIONS keep-alive connections reading the top 50 of a board seeded with 100,000 rows,
#       through the proxy (or straight to instance 1 with --direct).
#   --stop-instance: instance 1 is stopped halfway through.
#
# Uses the build in $GB_BUILD_DIR (default build/); build first (scripts/build.sh build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=players seconds=30 clients=200 stop=0 direct=0 instances=${GB_CLOUD_INSTANCES:-2}
numbers=()
while (($#)); do
    case $1 in
        --wrk) mode=wrk; clients=$2; shift 2 ;;
        --stop-instance) stop=1; shift ;;
        --direct) direct=1; shift ;;
        *) numbers+=("$1"); shift ;;
    esac
done
if [ "$mode" = wrk ]; then seconds=${numbers[0]:-30}; else seconds=${numbers[0]:-30}; clients=${numbers[1]:-$clients}; fi
[[ $seconds =~ ^[0-9]+$ && $clients =~ ^[0-9]+$ ]] || { echo "usage: see the top of cloud-load.sh" >&2; exit 2; }
build=${GB_BUILD_DIR:-$root/build}
tests=$build/tests/services_tests
[ -x "$tests" ] || { echo "cloud-load: no $tests (build first)" >&2; exit 1; }

dir=$(mktemp -d /tmp/gearbrawl-load.XXXXXX)
trap 'bash "$root/scripts/cloud-server.sh" stop --dir "$dir"' EXIT
bash "$root/scripts/cloud-server.sh" start --dir "$dir" --instances "$instances" --proxy \
    --binary "$build/src/services/cloud/gearbrawl-cloud" >/dev/null
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true

stop_later() {
    ((stop)) || return 0
    (sleep $((seconds / 2)) && bash "$root/scripts/cloud-server.sh" stop-instance 1 --dir "$dir" &&
        echo "cloud-load: instance 1 stopped after $((seconds / 2)) s") &
}

if [ "$mode" = wrk ]; then
    command -v wrk >/dev/null || { echo "cloud-load: no wrk (apt install wrk)" >&2; exit 1; }
    bash "$root/scripts/cloud-server.sh" seed --dir "$dir" --rows 100000 >/dev/null
    key=$(sed -n 's/^app_key = //p' "$dir/cloud.conf")
    url=$(cat "$dir/proxy")
    ((direct)) && url=$(head -n 1 "$dir/urls")
    stop_later
    wrk -t 4 -c "$clients" -d "${seconds}s" --latency -H "X-App-Key: $key" \
        "$url/tables/Gearbrawl?order=-score&limit=50&keys=playername,score,lv"
else
    ((stop)) && export GB_CLOUD_LOAD_STOP_INSTANCE=1
    GB_CLOUD_DIR=$dir GB_CLOUD_LOAD_SECONDS=$seconds GB_CLOUD_LOAD_CLIENTS=$clients \
        "$tests" --gtest_filter='CloudLoadTest.*' --gtest_brief=1
fi
wait
for log in "$dir"/service.*.log; do
    echo "cloud-load: $(basename "$log"): $(grep -c -E '^\[(warning|error)\]' "$log" || true) lines at warning or above"
done
echo "cloud-load: proxy answers with status >= 500: $(awk '$9 >= 500' "$dir/nginx-access.log" | wc -l)"
