#!/usr/bin/env bash
# A report gets its data in the real vortiq ($1) under its own Xvfb: New, "ReportDemo" in the
# connection dialog, CLIENTES dragged into the SQL builder with NOME and CIDADE ticked, OK. The
# document's SQL page must show the builder's SQL and the result grid the rows; a data text
# placed on the surface (and given a field when the field chooser exists) is saved with Save
# as, the document closed and the file opened again: the surface must look as it did. Change
# data then gives the report a table through the data wizard.
set -euo pipefail

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"
cli=$(dirname "$vortiq")/vortiq-cli

# The document window opens at the top left: its page tabs, its surface, and on the SQL page
# the SQL text above and the result grid below.
tab_design=(42 167)
tab_sql=(216 167)
palette_data_text=(123 113)
surface=440x220+12+186
sql_text=300x60+12+186
result_grid=440x100+12+330

# Pixels darker than grey in region $2 of screenshot $1: text drawn there.
ink() {
  convert "$work/$1.png" -crop "$2" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

start_configured
new_demo_document 2 6

xdotool mousemove "${tab_sql[@]}" click 1
shot sql
[ "$(ink sql "$sql_text")" -gt 200 ] || fail "the SQL page shows no SQL"
[ "$(ink sql "$result_grid")" -gt 1500 ] || fail "the result grid shows no rows"

xdotool mousemove "${tab_design[@]}" click 1
sleep 0.5
xdotool mousemove "${palette_data_text[@]}" click 1
sleep 0.3
slow_drag 64 224 144 248
sleep 0.5
xdotool mousemove 100 236 click --repeat 2 1
if chooser=$(window "^Campos de Dados$" 3)
then
  xdotool key Down Return
  sleep 0.5
  field=yes
else
  echo "the field chooser does not open yet: the data text keeps no field"
  field=no
fi
xdotool mousemove 400 380 click 1 # nothing selected: no handles in the comparison
xdotool mousemove 1000 900
shot designed

report=$work/journey.rpt
xdotool key alt+a c
window "Save|Salvar" >/dev/null || fail "no save dialog"
sleep 0.5
xdotool type --delay 20 "$report"
xdotool key Return
sleep 1
[ -s "$report" ] || fail "Save as wrote no file"
dump=$("$cli" dump "$report")
grep -q "TVQDBText" <<<"$dump" || fail "the saved report has no data text"
grep -q "SELECT" <<<"$dump" || fail "the saved report has no SQL"
if [ $field = yes ]; then
  grep -q "DataField" <<<"$dump" || fail "the data text was saved without its field"
fi

# Without a window manager the frame gets the keyboard back only when asked.
xdotool windowfocus "$frame"
sleep 0.3
xdotool key alt+a f
shot closed
[ "$(ink closed "$surface")" = 0 ] || fail "Close left the document open"
xdotool windowfocus "$frame"
sleep 0.3
xdotool key ctrl+o
window "Open|Abrir" >/dev/null || fail "no open dialog"
sleep 0.5
xdotool type --delay 20 "$report"
xdotool key Return
sleep 1.5
xdotool mousemove 1000 900
shot reopened
[ "$(ink reopened "$surface")" -gt 1000 ] || fail "Open shows no document"

convert "$work/designed.png" -crop "$surface" +repage "$work/designed-surface.png"
convert "$work/reopened.png" -crop "$surface" +repage "$work/reopened-surface.png"
differing=$(compare -metric AE "$work/designed-surface.png" "$work/reopened-surface.png" \
  null: 2>&1 || true)
echo "surface pixels that differ after reopening: $differing"
[ "$differing" = 0 ] || fail "the reopened report does not look as it was saved"

# Change data (Ctrl+F10): the wizard starts on the report's alias; Next takes "Table", the first
# table (CIDADES), its preview, and "Ok". The SQL page then holds no SQL and the grid its rows.
xdotool windowfocus "$frame"
sleep 0.3
xdotool key ctrl+F10
window "^Data for report$" >/dev/null ||
  fail "no data wizard"
for page in 0 1 2 3; do
  sleep 0.7
  xdotool key Return
done
sleep 1
xdotool mousemove "${tab_sql[@]}" click 1
xdotool mousemove 1000 900
shot changed
[ "$(ink changed "$sql_text")" -lt 50 ] || fail "the SQL page kept the old SQL for a table"
[ "$(ink changed "$result_grid")" -gt 1500 ] || fail "the result grid shows no rows of the table"
