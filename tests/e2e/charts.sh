#!/usr/bin/env bash
# Charts in the real vortiq ($1) under its own Xvfb: opens a report whose chart holds a bar
# series over the demo cities (population by region, five regions), and counts the bars on
# the design surface in a screenshot.
set -euo pipefail

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"

bin=$(dirname "$vortiq")
report=$work/regioes.rpt

# A title band with a chart of 330 by 170 pixels; its series is pure red and stores only its
# fields, so the bars on screen come from the query run when the report opens. Sizes in
# tenths of a millimetre at 96 pixels per inch.
cat > "$work/regioes.txt" <<TEXT
DataSet = Query
DatabaseName = '$prog/DATA'
SQL = (
  'SELECT REGIAO, SUM(POPULACAO) AS POPULACAO FROM CIDADES'
  'GROUP BY REGIAO ORDER BY REGIAO')
object Report: TNotifyReport
  object VQBand1: TVQBand
    Width = 700
    Height = 200
    Size.Values = (
      529.1666666666666
      1852.0833333333333)
    BandType = rbTitle
    object VQChart1: TVQChart
      Left = 20
      Top = 10
      Width = 330
      Height = 170
      Size.Values = (
        449.7916666666667
        52.916666666666664
        26.458333333333332
        873.125)
      Chart = VQDBChart1
      object VQDBChart1: TVQDBChart
        Width = 330
        Height = 170
        Legend.Visible = False
        object VQBarSeries1: TVQBarSeries
          SeriesColor = clRed
          XLabelsSource = 'REGIAO'
          YValuesSource = 'POPULACAO'
        end
      end
    end
  end
end
TEXT
QT_QPA_PLATFORM=offscreen "$bin/vortiq-cli" build "$work/regioes.txt" -o "$report" \
  || fail "could not build the report"

# The most runs of pure red along one row of the document window's part of screenshot $1.
red_bars() {
  convert "$work/$1.png" -crop 500x330+0+140 +repage -depth 8 txt:- | awk -F'[,: ]+' '
    NR > 1 { c = $0; sub(/.*#/, "", c); red[$2 "," $1] = (substr(c, 1, 6) == "FF0000") }
    END {
      for (y = 0; y < 330; y++) {
        runs = 0; inrun = 0
        for (x = 0; x < 500; x++) {
          r = red[y "," x]; if (r && !inrun) runs++; inrun = r
        }
        if (runs > most) most = runs
      }
      print most + 0
    }'
}

start_configured
xdotool key ctrl+o
window "^Open$" >/dev/null || fail "no open dialog"
sleep 0.5
xdotool type --delay 20 "$report"; xdotool key Return
sleep 2.5
xdotool mousemove 1000 900
sleep 0.5
import -window root "$work/opened.png"
bars=$(red_bars opened)
echo "bars on the surface: $bars"
[ "$bars" -eq 5 ] || fail "the chart shows $bars bars, expected one for each of the 5 regions"
echo "charts: the opened report's bar chart shows its five bars"
