#!/usr/bin/env bash
# A small network of the tests' own on this machine: network namespaces joined by a bridge that
# has no address and no way out, so nothing of it reaches another machine or this one's own
# network. Needs root (CAP_SYS_ADMIN and CAP_NET_ADMIN).
#   network.sh up RUN HOST...   makes the bridge of run RUN and one namespace per HOST, each with
#                               lo up and the address 10.213.0.N/24 (N counting from 1), after
#                               removing what runs no longer alive left behind
#   network.sh cut RUN HOST ADDRESS    drops every packet between HOST and ADDRESS (nftables)
#   network.sh heal RUN HOST           lets them through again
#   network.sh down RUN         removes the namespaces of run RUN (their nftables go with them)
#                               and its bridge
# RUN is the process id of the test that owns the network, which names everything it makes: a run
# that died is told by its process being gone.
set -euo pipefail

action=$1
run=$2
namespace() { echo "korvana-$run-$1"; }
bridge=kvbr$run

# Another run that starts at the same time may be removing the same leftovers: what is gone
# already is no failure.
remove_run() {
    local owner=$1 ns
    for ns in $(ip netns list | awk '{print $1}' | grep -E "^korvana-$owner-" || true); do
        ip netns delete "$ns" 2>/dev/null || true
    done
    ip link delete "kvbr$owner" 2>/dev/null || true
}

case $action in
up)
    shift 2
    for owner in $(ip netns list | awk '{print $1}' | sed -nE 's/^korvana-([0-9]+)-.*/\1/p' | sort -u); do
        [ -d "/proc/$owner" ] && [ "$owner" != "$run" ] || remove_run "$owner"
    done
    for link in $(ip -o link show type bridge | sed -nE 's/^[0-9]+: kvbr([0-9]+)[:@].*/\1/p'); do
        [ -d "/proc/$link" ] && [ "$link" != "$run" ] || remove_run "$link"
    done
    ip link add "$bridge" type bridge
    ip link set "$bridge" up
    n=0
    for host in "$@"; do
        n=$((n + 1))
        ns=$(namespace "$host")
        ip netns add "$ns"
        ip link add "kv$run.$n" type veth peer name eth0 netns "$ns"
        ip link set "kv$run.$n" master "$bridge" up
        ip -n "$ns" link set lo up
        ip -n "$ns" addr add "10.213.0.$n/24" dev eth0
        ip -n "$ns" link set eth0 up
    done
    ;;
cut)
    ip netns exec "$(namespace "$3")" nft -f - <<NFT
table inet korvana_cut {
    chain out { type filter hook output priority 0; policy accept; ip daddr $4 drop; }
    chain in { type filter hook input priority 0; policy accept; ip saddr $4 drop; }
}
NFT
    ;;
heal)
    ip netns exec "$(namespace "$3")" nft delete table inet korvana_cut
    ;;
down)
    remove_run "$run"
    ;;
*)
    echo "usage: $0 up RUN HOST... | cut RUN HOST ADDRESS | heal RUN HOST | down RUN" >&2
    exit 2
    ;;
esac
