#!/usr/bin/env bash
# Starts the local PostgreSQL cluster and gives the current OS user a superuser role, reached
# over the Unix socket with peer authentication (no password anywhere). The tests create and
# drop their own databases with it. Logins with a password reach it over TCP on 127.0.0.1
# with scram-sha-256 (the signed-release tests sign as such a login); the line is added to
# pg_hba.conf when missing and the server reloads, so a second run changes nothing.
set -euo pipefail

version=$(ls /usr/lib/postgresql | sort -V | tail -n 1)
as_postgres() { if [ "$(id -un)" = postgres ]; then "$@"; elif [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else sudo -u postgres "$@"; fi; }

if ! pg_lsclusters -h | awk -v v="$version" '$1==v && $2=="main"' | grep -q .; then
  as_postgres true 2>/dev/null || true
  if [ "$(id -u)" -eq 0 ]; then pg_createcluster "$version" main; else sudo pg_createcluster "$version" main; fi
fi
if ! pg_lsclusters -h | awk -v v="$version" '$1==v && $2=="main" && $4=="online"' | grep -q .; then
  if [ "$(id -u)" -eq 0 ]; then pg_ctlcluster "$version" main start; else sudo pg_ctlcluster "$version" main start; fi
fi

hba=$(as_postgres psql -qAtX -d postgres -c 'SHOW hba_file')
if ! as_postgres psql -qAtX -d postgres -c "SELECT 1 FROM pg_hba_file_rules
     WHERE type = 'host' AND 'all' = ANY(database) AND 'all' = ANY(user_name)
       AND address = '127.0.0.1' AND netmask = '255.255.255.255' AND auth_method = 'scram-sha-256'" | grep -q 1; then
  # Before the other host lines: the first line that matches decides.
  as_postgres sed -i '0,/^host/s//host    all             all             127.0.0.1\/32            scram-sha-256\nhost/' "$hba"
  grep -q '^host *all *all *127.0.0.1/32 *scram-sha-256' "$hba" \
    || echo 'host    all             all             127.0.0.1/32            scram-sha-256' | as_postgres tee -a "$hba" >/dev/null
  as_postgres psql -qAtX -d postgres -c 'SELECT pg_reload_conf()' >/dev/null
fi

me=$(id -un)
as_postgres psql -qAtX -d postgres -v ON_ERROR_STOP=1 -v me="$me" <<'SQL'
SELECT format('CREATE ROLE %I LOGIN SUPERUSER', :'me')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'me') \gexec
SELECT format('CREATE DATABASE %I OWNER %I', :'me', :'me')
 WHERE NOT EXISTS (SELECT 1 FROM pg_database WHERE datname = :'me') \gexec
SQL
echo "PostgreSQL $version is up; socket /var/run/postgresql, role $me"
