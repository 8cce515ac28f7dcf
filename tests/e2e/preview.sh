#!/usr/bin/env bash
# Preview in the real vortiq ($1) under its own Xvfb: opens the example customer list (two
# pages), F9 shows its first page in the preview window while the property window is away,
# End shows the last page, Home the first again, Escape closes, and the property window is back.
set -euo pipefail

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"

# The sheet in view: the middle of the preview window's page area.
sheet() { convert "$work/$1.png" -crop 500x400+500+300 +repage "$work/$1-sheet.png"; }
same_sheet() {
  sheet "$1"; sheet "$2"
  [ "$(compare -metric AE "$work/$1-sheet.png" "$work/$2-sheet.png" null: 2>&1)" = 0 ]
}

cp "$(dirname "$vortiq")/Exemplos/Clientes.rpt" "$work/clientes.rpt"
start_configured
xdotool key ctrl+o; sleep 1.5
xdotool type "$work/clientes.rpt"; xdotool key Return; sleep 2
visible "^Propriedades$" || fail "the property window is not shown before the preview"

xdotool windowfocus "$frame"; sleep 0.3
xdotool key F9
preview=$(window "^Visualização") || fail "F9 showed no preview window"
sleep 1.5
visible "^Propriedades$" && fail "the property window stayed during the preview"
# The window fills a known place: move it there so the crops below see its pages.
xdotool windowmove "$preview" 0 0 windowsize "$preview" 1280 1000
xdotool windowfocus "$preview"; sleep 1
shot first
[ "$(convert "$work/first.png" -crop 500x400+500+300 +repage -format '%[fx:mean>0.5]' info:)" = 1 ] ||
  fail "the preview shows no white page"
xdotool key End; shot last
same_sheet first last && fail "End did not go to the last page"
xdotool key Home; shot again
same_sheet first again || fail "Home did not come back to the first page"

xdotool key Escape; sleep 1
visible "^Visualização" && fail "Escape did not close the preview"
visible "^Propriedades$" || fail "the property window did not come back after the preview"
echo "preview: first page shown, last page reached, closed, property window back"
