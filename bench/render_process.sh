#!/usr/bin/env bash
# Whole-process figures of `vortiq-cli render` on the benchmark's list report (title, page
# header, four-field detail, "Página n" footer; A4, Liberation Sans 9 pt) over 10,000 and
# 100,000 records: wall time, CPU time and peak memory, from GNU time.
# Usage: bench/render_process.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build}/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8
chmod 700 "$work"
for records in 10000 100000; do
  mkdir -p "$work/$records"
  awk -v n="$records" 'BEGIN { print "CODIGO,NOME,CIDADE,VALOR";
    for (i = 1; i <= n; i++) printf "%d,Cliente número %d da Silva,Cidade %d,%d.%02d\n",
      i, i, i % 97, i * 7 % 10000, i % 100 }' > "$work/$records/T.csv"
done
sed "s|@FONT@|'Liberation Sans'|" "$root/bench/render_list.txt" > "$work/list.txt"
"$bin/vortiq-cli" build "$work/list.txt" -o "$work/list.rpt"
for records in 10000 100000; do
  # The first run fills the driver's table cache; the second is measured.
  "$bin/vortiq-cli" render "$work/list.rpt" -o "$work/out.pdf" --database "$work/$records" >/dev/null
  /usr/bin/time -f "$records records: %e s wall, %U+%S s CPU, %M KiB peak" \
    "$bin/vortiq-cli" render "$work/list.rpt" -o "$work/out.pdf" --database "$work/$records"
done
