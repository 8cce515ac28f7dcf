# Sourced by test.sh: starts and stops the services that tests need, each by process id.
# Every start_* function exports what the tests read to find its service.

# PostgreSQL: a private server listening only on a socket in its own temporary folder, loaded
# with the demo data. Exports VORTIQ_TEST_PG_HOST (the socket folder), _PORT, _USER and _DB;
# tests skip when they are unset. The role vortiq_senha logs in with the password "segredo".
# Where no server is installed, says so and starts nothing.
start_test_postgres() {
  local root bin base pid table
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1 || true)
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "test-services: PostgreSQL is not installed; its tests will be skipped" >&2
    return 0
  fi
  local as=()
  base=$(mktemp -d /tmp/vortiq-pg.XXXXXX)
  export VORTIQ_TEST_PG_BASE=$base # stop_test_postgres removes it
  if [ "$(id -u)" -eq 0 ]; then # initdb refuses root
    chown postgres:postgres "$base"
    as=(runuser -u postgres --)
  fi
  local port=54329 db=vortiq_teste
  if ! { "${as[@]}" mkdir "$base/sock" &&
    "${as[@]}" "$bin/initdb" -D "$base/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 \
      --no-sync >"$base/initdb.log" 2>&1 &&
    # One login must give a password, for the tests of asking for it.
    "${as[@]}" sed -i '1i local all vortiq_senha scram-sha-256' "$base/data/pg_hba.conf" &&
    "${as[@]}" "$bin/pg_ctl" -D "$base/data" -l "$base/server.log" -w -t 30 \
      -o "-p $port -k $base/sock -c listen_addresses='' -F" start >/dev/null; }; then
    echo "test-services: PostgreSQL did not start; its tests will be skipped" >&2
    cat "$base/initdb.log" "$base/server.log" >&2 2>/dev/null || true
    # A server still starting after the wait is stopped with the rest.
    if [ -f "$base/data/postmaster.pid" ]; then
      VORTIQ_TEST_PG_PID=$(head -n1 "$base/data/postmaster.pid")
      export VORTIQ_TEST_PG_PID
    fi
    return 0
  fi
  pid=$(head -n1 "$base/data/postmaster.pid")
  export VORTIQ_TEST_PG_PID=$pid
  local psql=("${as[@]}" "$bin/psql" -h "$base/sock" -p "$port" -U postgres -q -v ON_ERROR_STOP=1)
  if ! "${psql[@]}" -d postgres -c "CREATE DATABASE $db" >/dev/null ||
    ! "${psql[@]}" -d postgres -c "CREATE ROLE vortiq_senha LOGIN PASSWORD 'segredo'" >/dev/null ||
    ! "${psql[@]}" -d "$db" -f - <"$root/tests/dbe/demo/postgres-demo.sql" >/dev/null; then
    echo "test-services: the PostgreSQL demo database could not be made; tests will skip" >&2
    return 0
  fi
  for table in CIDADES CLIENTES FORNECEDORES FUNCIONARIOS ITENS PEDIDOS PRODUTOS; do
    if ! "${psql[@]}" -d "$db" -c "COPY ${table,,} FROM STDIN WITH (FORMAT csv, HEADER true)" \
      <"$root/data/DATA/$table.csv"; then
      echo "test-services: loading $table into PostgreSQL failed; tests will skip" >&2
      return 0
    fi
  done
  export VORTIQ_TEST_PG_HOST=$base/sock VORTIQ_TEST_PG_PORT=$port VORTIQ_TEST_PG_USER=postgres
  export VORTIQ_TEST_PG_DB=$db
}

stop_test_postgres() {
  local pid=${VORTIQ_TEST_PG_PID:-} base=${VORTIQ_TEST_PG_BASE:-} i
  if [ -n "$pid" ]; then
    kill -INT "$pid" 2>/dev/null || true # the server's fast shutdown
    for i in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  if [ -n "$base" ]; then rm -rf "$base"; fi
  unset VORTIQ_TEST_PG_PID VORTIQ_TEST_PG_BASE VORTIQ_TEST_PG_HOST VORTIQ_TEST_PG_PORT
  unset VORTIQ_TEST_PG_USER VORTIQ_TEST_PG_DB
}

start_test_services() {
  start_test_postgres
}
stop_test_services() {
  stop_test_postgres
}
