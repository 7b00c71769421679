#!/usr/bin/env bash
# Starts a hot standby of the local test cluster (scripts/start-postgres.sh) for the tests that
# read from one: a Debian cluster of its own ($QC_STANDBY_CLUSTER, default qc_standby) on its own
# port ($QC_STANDBY_PORT, default 5433), socket only, made with pg_basebackup -R and streaming
# from the primary over the local socket through a replication slot of the same name, so the
# primary keeps the WAL the standby has not received yet. The primary is never restarted: at most
# its pg_hba.conf gets a local replication line and is reloaded. Run as root; running it again
# leaves a streaming standby alone, starts a stopped one and makes one that cannot stream again.
# `start-standby.sh --drop` removes the standby and its slot (a slot nobody reads keeps WAL).
set -euo pipefail

version=$(ls /usr/lib/postgresql | sort -V | tail -n 1)
name=${QC_STANDBY_CLUSTER:-qc_standby}
port=${QC_STANDBY_PORT:-5433}
primary_port=${QC_PRIMARY_PORT:-5432}
socket=/var/run/postgresql

[ "$(id -u)" -eq 0 ] || { echo "start-standby.sh: run as root" >&2; exit 1; }
as_postgres() { runuser -u postgres -- "$@"; }
primary() { as_postgres psql -qAtX -h "$socket" -p "$primary_port" -d postgres -v ON_ERROR_STOP=1 "$@"; }
standby() { as_postgres psql -qAtX -h "$socket" -p "$port" -d postgres "$@" 2>/dev/null; }
state() { pg_lsclusters -h | awk -v v="$version" -v n="$name" '$1==v && $2==n {print $4}'; }

streaming() {
  [ "$(standby -c 'SELECT pg_is_in_recovery()')" = t ] &&
    [ "$(standby -c 'SELECT status FROM pg_stat_wal_receiver')" = streaming ]
}

# Waits up to $1 seconds for the standby to stream.
await_streaming() {
  for _ in $(seq "$1"); do streaming && return 0; sleep 1; done
  return 1
}

drop() {
  if [ -n "$(state)" ]; then pg_dropcluster --stop "$version" "$name"; fi
  primary -c "SELECT pg_drop_replication_slot(slot_name) FROM pg_replication_slots WHERE slot_name = '$name'" >/dev/null
}
if [ "${1:-}" = --drop ]; then drop; exit 0; fi

# What a physical standby needs of the primary; these settings change only with a restart.
[ "$(primary -c 'SHOW wal_level')" != minimal ] || { echo "start-standby.sh: the primary has wal_level = minimal" >&2; exit 1; }
[ "$(primary -c 'SHOW max_wal_senders')" -gt 0 ] || { echo "start-standby.sh: the primary has max_wal_senders = 0" >&2; exit 1; }
# Debian's pg_hba.conf lets the postgres OS user replicate over the socket; add the line when a
# changed file lacks it, then reload.
if [ "$(primary -c "SELECT count(*) FROM pg_hba_file_rules WHERE type = 'local' AND 'replication' = ANY(database)
                      AND auth_method = 'peer' AND (user_name @> '{all}' OR user_name @> '{postgres}')")" = 0 ]; then
  hba=$(primary -c 'SHOW hba_file')
  sed -i '1i local replication postgres peer' "$hba"
  primary -c 'SELECT pg_reload_conf()' >/dev/null
fi

case "$(state)" in
  online*) await_streaming 10 && { echo "Standby $version/$name is streaming on port $port"; exit 0; } ;;
  down*) pg_ctlcluster "$version" "$name" start 2>/dev/null || true
         await_streaming 20 && { echo "Standby $version/$name is streaming on port $port"; exit 0; } ;;
esac

# None, or one that cannot stream (it lost the WAL it needs): made anew from the primary.
drop
pg_createcluster -p "$port" --start-conf manual "$version" "$name" >/dev/null
data=/var/lib/postgresql/$version/$name
find "$data" -mindepth 1 -delete
as_postgres pg_basebackup -h "$socket" -p "$primary_port" -U postgres -D "$data" -R -X stream -c fast -C -S "$name"
# The copy carries the primary's postgresql.auto.conf, which wins over the cluster's own file.
cat >>"$data/postgresql.auto.conf" <<EOF
port = $port
listen_addresses = ''
hot_standby = on
EOF
pg_ctlcluster "$version" "$name" start
await_streaming 60 || { echo "start-standby.sh: the standby does not stream; see /var/log/postgresql/postgresql-$version-$name.log" >&2; exit 1; }
echo "Standby $version/$name is streaming on port $port"
