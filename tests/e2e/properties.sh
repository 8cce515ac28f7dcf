#!/usr/bin/env bash
# Edits a text through the property window of the real vortiq ($1) under its own Xvfb: a new
# text from the palette, its Caption and Font.Size changed in the grid (found by typing their
# names, edited with Enter), the surface redraws it larger, Save as writes it, and the file
# reopened shows the text at the same size. vortiq-cli (beside $1) reads the saved values.
set -euo pipefail

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"
# shellcheck source=tests/e2e/lib/surface.bash
source "$(dirname "$0")/lib/surface.bash"
cli=$(dirname "$vortiq")/vortiq-cli

# As in editing.sh: the palette's text button, and a drag on the new document's surface.
palette_text=(96 113)
file=$work/total.rpt

# Makes a property of the grid current by typing its name.
grid_find() {
  xdotool windowfocus "$props"
  sleep 0.6 # a new search, not the continuation of the previous one
  xdotool type --delay 40 "$1"
  sleep 0.3
}

# Finds a property and types its new value into the editor that Enter opens.
grid_edit() {
  grid_find "$1"
  xdotool key Return
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
  sleep 0.5
}

# Runs a command of the "&Arquivo" menu by its mnemonic.
file_menu() {
  xdotool windowfocus "$frame"
  sleep 0.3
  xdotool key alt+a
  sleep 0.4
  xdotool key "$1"
  sleep 1
}

# Types a full path into the file dialog that just opened.
file_dialog() {
  xdotool key ctrl+a
  xdotool type --delay 10 "$1"
  xdotool key Return
  sleep 1.5
}

start_configured
props=$(xdotool search --onlyvisible --name "^Propriedades$" | head -1) || fail "no property window"
xdotool key ctrl+n; sleep 1.5
xdotool mousemove "${palette_text[@]}" click 1
sleep 0.3
drag 64 224 144 256
shot inserted
read -r l t r b < <(selected inserted)
echo "inserted: $l $t $r $b"

# The grid shows the new text; the focus goes to it with a click on its area.
# A click on a name, where it edits nothing.
eval "$(xdotool getwindowgeometry --shell "$props")"
xdotool mousemove $((X + 70)) $((Y + 60)) click 1
sleep 0.3
# Blanks at both ends keep the glyphs off the side handles, which the checks look for.
grid_edit Caption " Total geral do pedido "
grid_find Font
xdotool key Right; sleep 0.3 # opens Font
grid_edit Size 20
xdotool windowfocus "$frame" # active handles are solid black
shot edited
read -r el et er eb < <(selected edited)
echo "edited: $el $et $er $eb"
[ $((er - el)) -gt $((r - l)) ] || fail "the surface does not show the longer caption"
# The text's ink inside the element, 4 pixels in from its handles, on white paper: a
# 20-point font stays taller than 18 pixels where the first one drew about 11.
ink=$(convert "$work/edited.png" -crop $((er - el - 8))x$((eb - et - 8))+$((el + 4))+$((et + 4)) \
  +repage -bordercolor white -border 1 -fuzz 20% -trim -format %h info:)
echo "text height: $ink"
[ "$ink" -ge 18 ] || fail "the text is $ink pixels tall, not in the 20-point font"

file_menu c # "Salvar &como..."
file_dialog "$file"
[ -s "$file" ] || fail "Save as wrote no $file"
dump=$("$cli" dump "$file")
grep -q "Caption = ' Total geral do pedido '" <<<"$dump" || fail "the caption is not in the file"
grep -q "Font.Height = -27" <<<"$dump" || fail "the 20-point font is not in the file"

file_menu f # "&Fechar"
xdotool key ctrl+o; sleep 1
file_dialog "$file"
xdotool mousemove $(((el + er) / 2)) $(((et + eb) / 2)) click 1
xdotool mousemove 1000 900
shot reopened
read -r ol ot or ob < <(selected reopened)
echo "reopened: $ol $ot $or $ob"
[ "$ol $ot $or $ob" = "$el $et $er $eb" ] || fail "the reopened text is not the edited one"
echo "properties: caption and font size edited in the grid, saved and reopened"
