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

# Stops process $1 with signal $2, waiting up to ten seconds before killing it.
stop_process() {
  local pid=$1 signal=$2
  [ -n "$pid" ] || return 0
  kill "-$signal" "$pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

stop_test_postgres() {
  local base=${VORTIQ_TEST_PG_BASE:-}
  stop_process "${VORTIQ_TEST_PG_PID:-}" INT # the server's fast shutdown
  if [ -n "$base" ]; then rm -rf "$base"; fi
  unset VORTIQ_TEST_PG_PID VORTIQ_TEST_PG_BASE VORTIQ_TEST_PG_HOST VORTIQ_TEST_PG_PORT
  unset VORTIQ_TEST_PG_USER VORTIQ_TEST_PG_DB
}

# CUPS: a private scheduler listening only on a socket in its own temporary folder, with one
# cups-pdf queue that is that scheduler's default printer. Exports CUPS_SERVER (the socket),
# VORTIQ_TEST_PRINTER (the queue) and VORTIQ_TEST_PRINT_OUT (the folder its jobs land in as PDF
# files); tests skip when they are unset. cups-pdf reads its settings only from the system's
# CUPS folder, so the scheduler runs in a mount namespace of its own in which that folder is the
# private one: the system's files and its scheduler are never touched. The queue renders jobs
# through pdftocairo, which keeps fonts as real text (the default renderer turns them into
# Type 3 fonts that text extraction cannot read). cups-pdf runs only under a scheduler started
# by root; elsewhere this says so and starts nothing.
start_test_cups() {
  local base sock pid queue=VortiqPDF
  if [ ! -x /usr/sbin/cupsd ] || [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
    echo "test-services: cups or printer-driver-cups-pdf is not installed; printing tests will be skipped" >&2
    return 0
  fi
  if [ "$(id -u)" -ne 0 ] || ! unshare -m --propagation private true 2>/dev/null; then
    echo "test-services: a private CUPS printer needs root and a private mount namespace; printing tests will be skipped" >&2
    return 0
  fi
  base=$(mktemp -d /tmp/vortiq-cups.XXXXXX)
  export VORTIQ_TEST_CUPS_BASE=$base # stop_test_cups removes it
  chmod 755 "$base"                  # filters run as the scheduler's own user
  mkdir -p "$base/etc/ppd" "$base/etc/ssl" "$base/spool/tmp" "$base/state/certs" "$base/cache" \
    "$base/log" "$base/out" "$base/pdf-spool"
  sock=$base/cups.sock
  cat >"$base/etc/cups-files.conf" <<CONF
ServerRoot $base/etc
RequestRoot $base/spool
TempDir $base/spool/tmp
StateDir $base/state
CacheDir $base/cache
AccessLog $base/log/access_log
ErrorLog $base/log/error_log
PageLog $base/log/page_log
SystemGroup root
Sandboxing Relaxed
CONF
  cat >"$base/etc/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
<Location />
  Order deny,allow
</Location>
CONF
  cat >"$base/etc/cups-pdf.conf" <<CONF
Out $base/out
AnonDirName $base/out
Spool $base/pdf-spool
Log $base/log
Label 2
CONF
  # One process from unshare to cupsd (each execs the next), so its id is the scheduler's.
  # shellcheck disable=SC2016 # the inner shell expands its own arguments
  unshare -m --propagation private sh -c \
    'mount --bind "$1/etc" /etc/cups && exec /usr/sbin/cupsd -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"' \
    sh "$base" >"$base/log/cupsd.out" 2>&1 &
  pid=$!
  export VORTIQ_TEST_CUPS_PID=$pid
  for _ in $(seq 100); do
    CUPS_SERVER=$sock lpstat -r 2>/dev/null | grep -q 'scheduler is running' && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  # lpadmin warns that drivers are deprecated: its output is kept for failures only.
  if ! CUPS_SERVER=$sock lpstat -r 2>/dev/null | grep -q 'scheduler is running' ||
    ! CUPS_SERVER=$sock lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
      -o pdftops-renderer-default=pdftocairo >"$base/log/lpadmin.out" 2>&1 ||
    ! CUPS_SERVER=$sock lpadmin -d "$queue" >>"$base/log/lpadmin.out" 2>&1; then
    echo "test-services: the private CUPS printer did not start; printing tests will be skipped" >&2
    cat "$base/log/cupsd.out" "$base/log/lpadmin.out" "$base/log/error_log" >&2 2>/dev/null || true
    return 0
  fi
  export CUPS_SERVER=$sock VORTIQ_TEST_PRINTER=$queue VORTIQ_TEST_PRINT_OUT=$base/out
}

stop_test_cups() {
  local base=${VORTIQ_TEST_CUPS_BASE:-}
  stop_process "${VORTIQ_TEST_CUPS_PID:-}" TERM
  if [ -n "$base" ]; then rm -rf "$base"; fi
  unset VORTIQ_TEST_CUPS_PID VORTIQ_TEST_CUPS_BASE CUPS_SERVER VORTIQ_TEST_PRINTER
  unset VORTIQ_TEST_PRINT_OUT
}

start_test_services() {
  start_test_postgres
  start_test_cups
}
stop_test_services() {
  stop_test_cups
  stop_test_postgres
}
