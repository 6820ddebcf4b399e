#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests, reached through a unix socket in its own folder
# (no TCP port, nothing outside the folder).
#   cluster.sh start DIR   makes a new cluster in DIR and starts it (one left in DIR by a run
#                          that was cut short is stopped and removed first)
#   cluster.sh halt DIR    stops it and keeps it
#   cluster.sh resume DIR  starts a halted one again
#   cluster.sh stop DIR    stops it and removes DIR
# PostgreSQL refuses to run as root, so under root (as in CI) the cluster belongs to an
# unprivileged user, `nobody` unless KORVANA_TEST_PG_USER names another.
set -euo pipefail

action=$1
dir=$2
bin=$(pg_config --bindir 2>/dev/null || true)
[ -x "$bin/initdb" ] || bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        local user=${KORVANA_TEST_PG_USER:-nobody}
        setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups -- "$@"
    else
        "$@"
    fi
}

case $action in
start)
    if [ -f "$dir/data/postmaster.pid" ]; then
        as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w -s stop || true
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    [ "$(id -u)" -ne 0 ] || chown "${KORVANA_TEST_PG_USER:-nobody}" "$dir"
    # Trust on the folder's socket alone; fsync off, as this cluster holds nothing worth keeping
    # past a crash of the machine (the lobby's own commits stay synchronous).
    as_owner "$bin/initdb" -D "$dir/data" -U korvana -A trust -E UTF8 --no-locale --no-sync \
        >"$dir/initdb.log"
    "$0" resume "$dir"
    ;;
resume)
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -s \
        -o "-k $dir -c listen_addresses= -c fsync=off -c full_page_writes=off -c max_connections=200" start
    ;;
halt)
    as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w -s stop
    ;;
stop)
    if [ -f "$dir/data/postmaster.pid" ]; then
        as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w -s stop || true
    fi
    rm -rf "$dir"
    ;;
*)
    echo "usage: $0 start|halt|resume|stop DIR" >&2
    exit 2
    ;;
esac
