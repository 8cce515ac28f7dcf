#!/usr/bin/env bash
# Prints with Ctrl+P from the real vortiq ($1) under its own Xvfb: the example customer list
# opened with Ctrl+O goes to the private CUPS PDF printer that scripts/test-services.sh starts,
# whose job comes out as a PDF with the report's pages and text; the property window is back
# afterwards. Then F9 and Ctrl+P in the preview window print the same pages again from the
# preview. Skips (77) without that printer.
set -euo pipefail

if [ -z "${CUPS_SERVER:-}" ] || [ -z "${VORTIQ_TEST_PRINTER:-}" ] ||
  [ -z "${VORTIQ_TEST_PRINT_OUT:-}" ]; then
  echo "print: no private CUPS printer (run through scripts/test.sh with cups and" \
    "printer-driver-cups-pdf installed); skipped" >&2
  exit 77
fi

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"
cli=$(dirname "$vortiq")/vortiq-cli
report=$work/clientes.rpt
cp "$(dirname "$vortiq")/Exemplos/Clientes.rpt" "$report"

# The PDF files of the queue's finished jobs, one name a line.
printed_files() {
  find "$VORTIQ_TEST_PRINT_OUT" -maxdepth 1 -name '*.pdf' -printf '%f\n' | sort
}

start_configured
props=$(xdotool search --onlyvisible --name "^Propriedades$" | head -1) || fail "no property window"
xdotool key ctrl+o
window "^Open$" >/dev/null || fail "no open dialog"
sleep 0.5
xdotool type --delay 20 "$report"
xdotool key Return
sleep 2.5

# Waits for the next job after the files listed in $1 and leaves its path in `job`.
wait_job() {
  job=
  for _ in $(seq 300); do
    sleep 0.2
    [ -z "$(lpstat -o "$VORTIQ_TEST_PRINTER")" ] || continue
    job=$(comm -13 <(echo "$1") <(printed_files) | head -1)
    [ -z "$job" ] || break
  done
  [ -n "$job" ] || fail "no job came out of the printer ($2)"
  job=$VORTIQ_TEST_PRINT_OUT/$job
}

before=$(printed_files)
xdotool windowfocus "$frame"
sleep 0.3
xdotool key ctrl+p
wait_job "$before" "Ctrl+P"

# The same report run by the command-line tool gives the number of pages to expect.
expected=$("$cli" render "$report" -o "$work/expected.pdf" --database "$prog/DATA" >/dev/null &&
  pdfinfo "$work/expected.pdf" | awk '/^Pages:/ { print $2 }')
pages=$(pdfinfo "$job" | awk '/^Pages:/ { print $2 }')
[ "$pages" = "$expected" ] || fail "the job has $pages pages, the report $expected"
pdftotext "$job" - | grep -q "Lista de Clientes" || fail "the job lacks the report's title"
xdotool search --onlyvisible --name "^Propriedades$" | grep -qx "$props" ||
  fail "the property window did not come back"
rm -f "$job"

before=$(printed_files)
xdotool windowfocus "$frame"; sleep 0.3
xdotool key F9
preview=$(window "^Visualização") || fail "F9 showed no preview window"
sleep 1.5
xdotool windowfocus "$preview"; sleep 0.3
xdotool key ctrl+p
wait_job "$before" "the preview's Print"
pages=$(pdfinfo "$job" | awk '/^Pages:/ { print $2 }')
[ "$pages" = "$expected" ] || fail "the preview printed $pages pages, the report has $expected"
pdftotext "$job" - | grep -q "Lista de Clientes" || fail "the preview's job lacks the title"
rm -f "$job"
xdotool key Escape
echo "print: Ctrl+P printed the $pages pages of the customer list through CUPS, from the" \
  "frame and from the preview"
