#!/usr/bin/env bash
# `make run`: starts a local lobby server (when it is built) and the app pointed at it; closing the
# app stops the server this script started.
set -euo pipefail
build=${1:-build/dev}
bin="$build/bin"
data="$build/run"
mkdir -p "$data"

server_pid=""
if [ -x "$bin/korvana-lobbyd" ]; then
    "$bin/korvana-lobbyd" --db "$data/lobby.sqlite" --port 5000 &
    server_pid=$!
    trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
fi

"$bin/korvana" --settings "$data/korvana.ini" --lobby-host 127.0.0.1 --lobby-port 5000
