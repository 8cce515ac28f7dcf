#!/usr/bin/env bash
# Element editors in the real vortiq ($1) under its own Xvfb: opens a report over the demo
# customers, double-clicks its data text, picks "NOME" in "Campos de Dados", types "x" on its
# fixed text "Total", saves with Ctrl+S and checks the saved report through vortiq-cli dump.
set -euo pipefail

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"

bin=$(dirname "$vortiq")
report=$work/clientes.rpt

# One title band with a data text and a fixed text, 150 by 40 pixels each, side by side. Sizes
# in tenths of a millimetre at 96 pixels per inch.
cat > "$work/clientes.txt" <<TEXT
DataSet = Query
DatabaseName = '$prog/DATA'
SQL = (
  'SELECT * FROM CLIENTES')
object Report: TNotifyReport
  object VQBand1: TVQBand
    Width = 700
    Height = 120
    Size.Values = (
      317.5
      1852.0833333333333)
    BandType = rbTitle
    object VQDBText1: TVQDBText
      Left = 40
      Top = 20
      Width = 150
      Height = 40
      Size.Values = (
        105.83333333333333
        105.83333333333333
        52.916666666666664
        396.875)
      AutoSize = False
    end
    object VQLabel1: TVQLabel
      Left = 220
      Top = 20
      Width = 150
      Height = 40
      Size.Values = (
        105.83333333333333
        582.0833333333333
        52.916666666666664
        396.875)
      AutoSize = False
      Caption = 'Total'
    end
  end
end
TEXT
QT_QPA_PLATFORM=offscreen "$bin/vortiq-cli" build "$work/clientes.txt" -o "$report" \
  || fail "could not build the report"

start_configured
xdotool key ctrl+o
window "^Open$" >/dev/null || fail "no open dialog"
sleep 0.5
xdotool type --delay 20 "$report"; xdotool key Return
sleep 2.5

# The document window opens at the top left of the client area; the band's elements show at
# about (85, 241) and (265, 241) on the screen, 150 by 40 pixels.
data_text=(110 255)
fixed_text=(290 255)

xdotool mousemove "${data_text[@]}" click 1; sleep 0.3
xdotool click --repeat 2 --delay 80 1
fields=$(window "^Campos de Dados$") \
  || fail "double-clicking the data text opened no field chooser"
sleep 0.5
import -window root "$work/fields.png"
# The second item of the list (NOME), then the default button "Ok".
xdotool mousemove --window "$fields" 40 52 click 1; sleep 0.3
xdotool key Return; sleep 0.5
xdotool search --onlyvisible --name "^Campos de Dados$" >/dev/null && fail "the chooser stayed open"

xdotool mousemove "${fixed_text[@]}" click 1; sleep 0.3
xdotool type x; sleep 0.3
import -window root "$work/typed.png"
xdotool key ctrl+s; sleep 1.5

dump=$(QT_QPA_PLATFORM=offscreen "$bin/vortiq-cli" dump "$report")
grep -q "DataField = 'NOME'" <<<"$dump" || fail "the saved data text has no field NOME"
grep -q "Caption = 'Totalx'" <<<"$dump" || fail "the saved fixed text is not 'Totalx'"
echo "editors: field chosen by double click, caption typed, both saved"
