#!/bin/sh
# Runs block_bench against the local PostgreSQL through a private network with added latency,
# beside the same figures over the local socket. Root only.
#
#   bench/over_network.sh [BUILD_DIR] [LABELS]
#
# A veth pair joins this namespace to a private one made for the run; nothing is changed on the
# loopback or any existing interface. Inside the private namespace delay_relay listens on its
# side's address and forwards to the server's Unix socket, holding each client-to-server write
# for DELAY_US (default 1000) microseconds; where the kernel has netem, netem delays the veth
# instead and the relay forwards at once. Everything is torn down on exit.
set -eu

BUILD=${1:-build}
LABELS=${2:-10000}
DELAY_US=${DELAY_US:-1000}
SOCKET=${PG_SOCKET:-/var/run/postgresql/.s.PGSQL.5432}
PORT=55432
NS=qcnet$$
HOST_IF=qch$$
NS_IF=qcn$$
HOST_IP=10.213.77.1
NS_IP=10.213.77.2

[ "$(id -u)" = 0 ] || { echo "over_network.sh: root only" >&2; exit 1; }
for tool in "$BUILD/bin/delay_relay" "$BUILD/bin/block_bench"; do
    [ -x "$tool" ] || { echo "over_network.sh: build $tool first" >&2; exit 1; }
done
if ip -o addr show | grep -q "10\.213\.77\."; then
    echo "over_network.sh: 10.213.77.0/30 is in use (another run?)" >&2
    exit 1
fi

RELAY=
cleanup() {
    [ -n "$RELAY" ] && kill "$RELAY" 2>/dev/null || true
    ip link del "$HOST_IF" 2>/dev/null || true
    ip netns del "$NS" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM

ip netns add "$NS"
ip link add "$HOST_IF" type veth peer name "$NS_IF"
ip link set "$NS_IF" netns "$NS"
ip addr add "$HOST_IP/30" dev "$HOST_IF"
ip link set "$HOST_IF" up
ip netns exec "$NS" ip addr add "$NS_IP/30" dev "$NS_IF"
ip netns exec "$NS" ip link set "$NS_IF" up

RELAY_DELAY=$DELAY_US
if tc qdisc add dev "$HOST_IF" root netem delay "${DELAY_US}us" 2>/dev/null; then
    echo "netem delays the veth by ${DELAY_US} us"
    RELAY_DELAY=0
else
    echo "no netem here: the relay holds each client-to-server write for ${DELAY_US} us"
fi
ip netns exec "$NS" "$BUILD/bin/delay_relay" "$NS_IP" "$PORT" "$SOCKET" "$RELAY_DELAY" &
RELAY=$!
sleep 0.3

REMOTE="host=$NS_IP port=$PORT"
# What the link adds to one round trip: 1,000 x SELECT 1 each way.
selects() {
    i=0
    while [ $i -lt 1000 ]; do echo "SELECT 1;"; i=$((i + 1)); done
}
timed() {
    start=$(date +%s%N)
    selects | psql -q -X "$1" >/dev/null
    echo $(( ($(date +%s%N) - start) / 1000 ))
}
local_us=$(timed "dbname=postgres")
link_us=$(timed "$REMOTE dbname=postgres")
echo "1,000 x SELECT 1: local $((local_us / 1000)) ms, over the link $((link_us / 1000)) ms," \
     "$(( (link_us - local_us) / 1000 )) us more each"

QC_BENCH_PG_REMOTE="$REMOTE" "$BUILD/bin/block_bench" "$LABELS"
