#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests, reached through a unix socket in its own folder
# (no TCP port unless asked for, nothing outside the folder).
#   cluster.sh start DIR [ADDRESS NETWORK]
#                          makes a new cluster in DIR and starts it (one left in DIR by a run
#                          that was cut short is stopped and removed first, and so are those of
#                          test processes that died, /tmp/korvana-pg-PID-N); with ADDRESS it also
#                          listens on ADDRESS port 5432 and trusts the role korvana from NETWORK
#                          (addresses of a test's own network, network.sh), nothing else
#   cluster.sh standby DIR PRIMARY
#                          makes a streaming standby of the cluster in PRIMARY from its base
#                          backup, starts it, and makes the primary wait for it at every commit
#   cluster.sh promote DIR makes a standby the primary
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

# Makes DIR afresh, for the cluster's owner; one left running there is stopped first.
fresh_folder() {
    if [ -f "$dir/data/postmaster.pid" ]; then
        as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w -s stop || true
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    [ "$(id -u)" -ne 0 ] || chown "${KORVANA_TEST_PG_USER:-nobody}" "$dir"
}

# Later lines of postgresql.conf win over earlier ones, and over what a base backup copied.
set_option() {
    echo "$1" | as_owner tee -a "$2/data/postgresql.conf" >/dev/null
}

# Clusters that test processes which died left behind (korvana-pg-PID-N with PID gone).
remove_leftovers() {
    local left owner
    for left in /tmp/korvana-pg-*-*; do
        owner=${left#/tmp/korvana-pg-}
        owner=${owner%%-*}
        if [[ $owner =~ ^[0-9]+$ ]] && [ ! -d "/proc/$owner" ]; then
            "$0" stop "$left" || true
        fi
    done
}

case $action in
start)
    remove_leftovers
    fresh_folder
    # Trust on the folder's socket; fsync off, as this cluster holds nothing worth keeping past a
    # crash of the machine (the lobby's own commits stay synchronous).
    as_owner "$bin/initdb" -D "$dir/data" -U korvana -A trust -E UTF8 --no-locale --no-sync \
        >"$dir/initdb.log"
    for option in "unix_socket_directories = '$dir'" "listen_addresses = '${3:-}'" \
        "fsync = off" "full_page_writes = off" "max_connections = 200"; do
        set_option "$option" "$dir"
    done
    if [ -n "${3:-}" ]; then
        echo "host all korvana $4 trust" | as_owner tee -a "$dir/data/pg_hba.conf" >/dev/null
    fi
    "$0" resume "$dir"
    ;;
standby)
    primary=$3
    fresh_folder
    as_owner "$bin/pg_basebackup" -h "$primary" -U korvana -D "$dir/data" -R -X stream --no-sync
    set_option "unix_socket_directories = '$dir'" "$dir"
    "$0" resume "$dir"
    # Every commit the primary acknowledges is on the standby too, so a promoted standby lacks
    # none of them.
    set_option "synchronous_standby_names = '*'" "$primary"
    as_owner "$bin/pg_ctl" -D "$primary/data" -s reload
    for _ in $(seq 100); do
        state=$(as_owner "$bin/psql" -h "$primary" -U korvana -d postgres -Atc \
            "SELECT sync_state FROM pg_stat_replication")
        [ "$state" != sync ] || exit 0
        sleep 0.1
    done
    echo "the standby in $dir did not become synchronous" >&2
    exit 1
    ;;
promote)
    as_owner "$bin/pg_ctl" -D "$dir/data" -w -s promote
    ;;
resume)
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -s start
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
    echo "usage: $0 start DIR [ADDRESS NETWORK] | standby DIR PRIMARY | promote|halt|resume|stop DIR" >&2
    exit 2
    ;;
esac
