#!/usr/bin/env bash
# Runs a private gearbrawl-cloud: a PostgreSQL cluster reachable only through a unix socket in a fresh folder
# under /tmp, and N instances of the service on 127.0.0.1 (free ports).
#
#   cloud-server.sh start [--dir DIR] [--instances N] [--binary PATH] [--write-rate N] [--allow-unavailable]
#       Prints one "URL=http://127.0.0.1:PORT" line per instance and "CONFIG=FILE" (the service's settings,
#       holding the application and admin keys; mode 600). The keys come from GB_CLOUD_APP_KEY and
#       GB_CLOUD_ADMIN_KEY when set, else are made up. With --allow-unavailable a cluster that cannot start
#       writes the reason to DIR/unavailable and exits 0 (the tests then report it).
#       --write-rate N: writes a second per client (default 0, unlimited: every test client is 127.0.0.1).
#   cloud-server.sh seed [--dir DIR] [--rows N]
#       Adds N (default 1000000) leaderboard rows in one statement (generate_series), for the benchmark:
#       ids "seed<i>", scores "ag" + 7 digits, 34 provinces "P<n>", 340 cities "C<n>".
#   cloud-server.sh restart-db [--dir DIR]
#       Restarts the PostgreSQL cluster (fast shutdown: every open connection is cut), leaving the instances up.
#   cloud-server.sh stop [--dir DIR]
#       Stops the instances and the cluster and removes their folders.
#
# DIR (default $GB_CLOUD_DIR, else /tmp/gearbrawl-cloud-$UID) holds the state: URLs, pids, logs, config.
# As root, PostgreSQL runs as the "postgres" user, or as a system user "gbcloud" created for it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
command=${1:-}
[ -n "$command" ] && shift
dir=${GB_CLOUD_DIR:-/tmp/gearbrawl-cloud-$(id -u)}
instances=1
binary=$root/build/src/services/cloud/gearbrawl-cloud
allow_unavailable=0
rows=1000000
write_rate=0
while (($#)); do
    case $1 in
        --dir) dir=$2; shift 2 ;;
        --instances) instances=$2; shift 2 ;;
        --binary) binary=$2; shift 2 ;;
        --allow-unavailable) allow_unavailable=1; shift ;;
        --rows) rows=$2; shift 2 ;;
        --write-rate) write_rate=$2; shift 2 ;;
        *) echo "cloud-server: unknown option $1" >&2; exit 2 ;;
    esac
done

pg_bin() {
    local found
    found=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    [ -n "$found" ] || return 1
    echo "$found"
}

# Runs a PostgreSQL server command as the cluster's owner.
as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u "$owner" -- "$@"
    else
        "$@"
    fi
}

pick_owner() {
    if [ "$(id -u)" -ne 0 ]; then
        owner=$(id -un)
    elif id postgres >/dev/null 2>&1; then
        owner=postgres
    else
        id gbcloud >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin gbcloud
        owner=gbcloud
    fi
}

random_key() {
    od -An -tx1 -N16 /dev/urandom | tr -d ' \n'
}

unavailable() {
    echo "cloud-server: PostgreSQL unavailable: $1" >&2
    if ((allow_unavailable)); then
        echo "$1" >"$dir/unavailable"
        exit 0
    fi
    exit 1
}

stop_all() {
    [ -d "$dir" ] || return 0
    local pidfile pid run pids=()
    for pidfile in "$dir"/service.*.pid; do
        [ -f "$pidfile" ] || continue
        pid=$(cat "$pidfile")
        kill "$pid" 2>/dev/null || true  # all instances stop at once
        pids+=("$pid")
    done
    for pid in ${pids[@]+"${pids[@]}"}; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    if [ -f "$dir/run" ]; then
        run=$(cat "$dir/run")
        if [ -d "$run/data" ]; then
            pick_owner
            as_owner "$(pg_bin)/pg_ctl" -D "$run/data" -m fast -w stop >/dev/null 2>&1 </dev/null || true
        fi
        case $run in /tmp/gearbrawl-pg.*) rm -rf "$run" ;; esac
    fi
    rm -rf "$dir"
}

start_cluster() {
    local bin
    bin=$(pg_bin) || unavailable "no PostgreSQL binaries under /usr/lib/postgresql"
    pick_owner
    run=$(mktemp -d /tmp/gearbrawl-pg.XXXXXX)
    echo "$run" >"$dir/run"
    chmod 755 "$run"
    mkdir -p "$run/data" "$run/socket"
    if [ "$(id -u)" -eq 0 ]; then chown -R "$owner" "$run"; fi
    as_owner "$bin/initdb" -D "$run/data" -U gearbrawl -A trust -E UTF8 --no-locale --no-sync \
        >"$dir/initdb.log" 2>&1 </dev/null || unavailable "initdb failed (see $dir/initdb.log)"
    as_owner "$bin/pg_ctl" -D "$run/data" -l "$run/postgres.log" -w -t 30 \
        -o "-c listen_addresses='' -k $run/socket -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
        start >/dev/null 2>&1 </dev/null || unavailable "the server did not start (see $run/postgres.log)"
    "$bin/createdb" -h "$run/socket" -U gearbrawl gearbrawl </dev/null || unavailable "createdb failed"
    "$bin/psql" -q -X -v ON_ERROR_STOP=1 -h "$run/socket" -U gearbrawl -d gearbrawl \
        -f "$root/resources/cloud/schema.sql" </dev/null >/dev/null || unavailable "the schema did not load"
}

write_config() {
    config=$dir/cloud.conf
    (
        umask 077
        {
            echo "dsn = host=$run/socket dbname=gearbrawl user=gearbrawl"
            echo "app_key = ${GB_CLOUD_APP_KEY:-$(random_key)}"
            echo "admin_key = ${GB_CLOUD_ADMIN_KEY:-$(random_key)}"
            echo "write_rate = $write_rate"
        } >"$config"
    )
}

start_services() {
    [ -x "$binary" ] || { echo "cloud-server: no service binary at $binary (build first)" >&2; exit 1; }
    local i port
    echo "$binary" >"$dir/binary"
    for i in $(seq "$instances"); do
        setsid "$binary" --config "$config" --port 0 --port-file "$dir/port.$i" \
            >"$dir/service.$i.log" 2>&1 </dev/null &
        echo $! >"$dir/service.$i.pid"
    done
    for i in $(seq "$instances"); do
        for _ in $(seq 100); do
            [ -s "$dir/port.$i" ] && break
            kill -0 "$(cat "$dir/service.$i.pid")" 2>/dev/null || break
            sleep 0.1
        done
        [ -s "$dir/port.$i" ] || { echo "cloud-server: instance $i did not start (see $dir/service.$i.log)" >&2; exit 1; }
        port=$(cat "$dir/port.$i")
        echo "http://127.0.0.1:$port" >>"$dir/urls"
        echo "URL=http://127.0.0.1:$port"
    done
    echo "CONFIG=$config"
}

seed_rows() {
    [ -f "$dir/run" ] || { echo "cloud-server: no server in $dir" >&2; exit 1; }
    [[ $rows =~ ^[0-9]+$ ]] || { echo "cloud-server: --rows needs a number" >&2; exit 2; }
    local run
    run=$(cat "$dir/run")
    "$(pg_bin)/psql" -q -X -v ON_ERROR_STOP=1 -h "$run/socket" -U gearbrawl -d gearbrawl </dev/null <<SQL
INSERT INTO "Gearbrawl" ("objectId", "createdAt", "updatedAt", "writeToken", "playername", "score", "lv",
                         "device", "adress", "province", "city")
SELECT 'seed' || i, '2024-01-01 00:00:00', '2024-01-01 00:00:00', md5(i::text), 'seed' || i,
       'ag' || lpad(((i::bigint * 7919) % 10000000)::text, 7, '0'), i % 100, 'seed' || i,
       'CN_P' || (i % 34) || '_C' || (i % 340) || '_', 'P' || (i % 34), 'C' || (i % 340)
FROM generate_series(1, $rows) AS i;
VACUUM ANALYZE "Gearbrawl";
SQL
    echo "cloud-server: seeded $rows rows"
}

restart_db() {
    [ -f "$dir/run" ] || { echo "cloud-server: no server in $dir" >&2; exit 1; }
    local run
    run=$(cat "$dir/run")
    pick_owner
    as_owner "$(pg_bin)/pg_ctl" -D "$run/data" -m fast -w -t 30 restart >/dev/null 2>&1 </dev/null ||
        { echo "cloud-server: the cluster did not restart (see $run/postgres.log)" >&2; exit 1; }
}

case $command in
    restart-db)
        restart_db
        ;;
    seed)
        seed_rows
        ;;
    start)
        stop_all
        mkdir -p "$dir"
        start_cluster
        write_config
        start_services
        ;;
    stop)
        stop_all
        ;;
    *)
        echo "usage: cloud-server.sh start|seed|restart-db|stop [--dir DIR] [--instances N] [--binary PATH] [--rows N]" \
            "[--allow-unavailable]" >&2
        exit 2
        ;;
esac
