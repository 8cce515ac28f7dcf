#!/usr/bin/env bash
# Report protection in the real vortiq ($1) under its own Xvfb: sets an administrator password
# with protection on, restarts, opens a report and checks that its element is locked (red
# grab handles, a drag leaves it in place); Unlock with a wrong password refuses, with the
# right one unlocks (black handles, a drag moves it).
set -euo pipefail

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"

cli=$(dirname "$vortiq")/vortiq-cli
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# "count" of the 5 by 5 squares of colour $2 in the document window's part of screenshot $1.
count_squares() {
  convert "$work/$1.png" -crop 480x600+0+140 +repage -depth 8 txt:- |
    awk -F'[,: ]+' -v want="$2" '
    NR > 1 { c = $0; sub(/.*#/, "", c); if (substr(c, 1, 6) == want) on[$1 "," $2] = 1 }
    END {
      n = 0
      for (k in on) {
        split(k, xy, ","); x = xy[1]; y = xy[2]
        if (((x - 1) "," y) in on || (x "," (y - 1)) in on) continue
        full = 1
        for (i = 0; i < 5 && full; i++)
          for (j = 0; j < 5; j++) if (!(((x + i) "," (y + j)) in on)) { full = 0; break }
        n += full
      }
      print n
    }'
}
surface_crop() { convert "$work/$1.png" -crop 460x260+10+180 +repage "$work/$1-surface.png"; }
same_surface() {
  surface_crop "$1"; surface_crop "$2"
  [ "$(compare -metric AE "$work/$1-surface.png" "$work/$2-surface.png" null: 2>&1)" = 0 ]
}
# Lock colours show only while the surface has the keyboard: back to the frame, click the label.
select_label() {
  xdotool windowfocus "$frame"; sleep 0.3
  xdotool mousemove 140 262 click 1; sleep 0.3
  xdotool mousemove 1000 900
}
drag_label() {
  xdotool mousemove 140 262 mousedown 1
  for step in 1 2 3 4; do sleep 0.1; xdotool mousemove $((140 + step * 10)) $((262 + step * 10)); done
  sleep 0.1; xdotool mouseup 1; xdotool mousemove 1000 900
}
# Selects the report's one element and asks Unlock through the context menu (its last entry),
# answering the password dialog with $1.
unlock_with() {
  select_label
  xdotool key shift+F10; sleep 0.5
  xdotool key Up Return; sleep 0.8
  keys_to "^Proteger Relatório$" type "$1"
  xdotool key Return; sleep 0.8
}

report=$work/protegido.rpt
# One label at 60, 60, 160 by 40 pixels (Size.Values: height, left, top, width in tenths of a
# millimetre at 96 pixels per inch).
cat > "$work/protegido.txt" <<'REPORT'
DataSet = None
object Report: TNotifyReport
  Left = 0
  Top = 0
  Width = 794
  Height = 1123
  object VQLabel1: TVQLabel
    Left = 60
    Top = 60
    Width = 160
    Height = 40
    Size.Values = (
      105.83333333333333
      158.75
      158.75
      423.33333333333333)
    AutoSize = False
    Caption = 'Bloqueado'
    Color = clYellow
    Font.Height = -16
    Font.Name = 'Arial'
    Transparent = False
  end
end
REPORT
QT_QPA_PLATFORM=offscreen "$cli" build "$work/protegido.txt" -o "$report" 2>/dev/null

# First use: no password yet, so the new-password field has the focus.
start_configured
xdotool key ctrl+F8; sleep 1
keys_to "^Proteger Relatório$" type segredo
xdotool key Tab space Return; sleep 0.8
keys_to "^Confirmação$" key Return
grep -aq $'^Ativo=-\r$' "$prog/Config.ini" || fail "protection was not stored as on"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=

start_vortiq
xdotool key ctrl+o; sleep 1.5
xdotool type "$report"; xdotool key Return; sleep 2
# The label shows at about (67, 240) to (227, 280) on the screen.
select_label; shot locked
[ "$(count_squares locked FF0000)" -eq 8 ] || fail "the opened report's element is not shown locked"
drag_label; select_label; shot dragged
same_surface locked dragged || fail "a locked element moved"

unlock_with errado
keys_to "^Aviso$" key Return
select_label; shot refused
[ "$(count_squares refused FF0000)" -eq 8 ] || fail "a wrong password unlocked the element"

unlock_with segredo
select_label; shot unlocked
[ "$(count_squares unlocked 000000)" -eq 8 ] || fail "the right password did not unlock"
drag_label; select_label; shot moved
same_surface unlocked moved && fail "the unlocked element did not move"
echo "protection: locked on open, refused a wrong password, unlocked with the right one"
