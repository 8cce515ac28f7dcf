#!/usr/bin/env bash
# Starts the real vortiq ($1) under its own Xvfb and drives it with xdotool: without Config.ini
# it shows the message and ends; with it, the splash for three seconds, then the frame with the
# property window; the demonstration alias is created on the first start only.
set -euo pipefail

# shellcheck source=tests/e2e/lib/session.bash
source "$(dirname "$0")/lib/session.bash"

now() { date +%s.%N; }
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }
start() { "$prog/vortiq" & pid=$!; }
# wait_exit: waits up to 10 seconds for the program to end and leaves its exit status in
# `exit_status`. It runs in this shell, never in a $(...) subshell: only the shell that started
# the program can collect its status.
wait_exit() {
  local _
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      exit_status=0; wait "$pid" || exit_status=$?; pid=; return
    fi
    sleep 0.1
  done
  fail "vortiq did not end"
}
geometry() { xdotool getwindowgeometry --shell "$1" | tr '\n' ' '; }

# 1. No configuration file: the information box, then a clean exit without the frame.
start
box=$(window "^Informação$") || fail "no message box without Config.ini"
sleep 0.5
import -window root "$work/missing.png"
visible "^Vortiq Professional$" && fail "the frame appeared without Config.ini"
visible "^VORTIQ 2.0$" && fail "the splash appeared without Config.ini"
[ "$(pixel "$work/missing.png" 1 1)" = 000000 ] || fail "something besides the box is drawn"
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$(convert "$work/missing.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -format %k info:)" -gt 20 ] \
  || fail "the message box is blank"
xdotool windowfocus "$box"; sleep 0.2; xdotool key Return
wait_exit
[ "$exit_status" = 0 ] ||
  fail "vortiq did not exit cleanly after the message (status $exit_status)"
[ -e "$VORTIQ_DBE_CONFIG" ] && fail "the alias was created without Config.ini"

# 2. With the configuration file: splash, frame, property window, the alias added and saved.
printf '[Dados]\r\nSenha=\r\nAtivo=\r\n' > "$prog/Config.ini"
start
splash=$(window "^VORTIQ 2.0$") || fail "no splash"
shown=$(now)
sleep 0.3
import -window root "$work/splash.png"
eval "$(xdotool getwindowgeometry --shell "$splash")"
[ "$WIDTH,$HEIGHT,$X,$Y" = "400,350,440,337" ] \
  || fail "splash not 400x350 centred: $(geometry "$splash")"
[ "$(pixel "$work/splash.png" $((X + 20)) $((Y + 20)))" = 102A60 ] || fail "splash picture missing"
visible "^Vortiq Professional$" && fail "the frame is visible under the splash"
frame=$(window "^Vortiq Professional$") || fail "no frame after the splash"
elapsed=$(awk -v a="$shown" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')
echo "splash seen for $elapsed s"
awk -v e="$elapsed" 'BEGIN { exit !(e >= 2.0 && e < 8) }' || fail "splash lasted $elapsed s"
visible "^VORTIQ 2.0$" && fail "the splash is still visible"
sleep 1
import -window root "$work/frame.png"
eval "$(xdotool getwindowgeometry --shell "$frame")"
[ "$WIDTH,$HEIGHT" = "1280,1024" ] || fail "frame does not fill the screen: $(geometry "$frame")"
window "^Propriedades$" >/dev/null || fail "no property window"
strip=$(pixel "$work/frame.png" 552 400)
area=$(pixel "$work/frame.png" 1000 600)
[ "$strip" != "$area" ] || fail "the property window's strip is not drawn"
aliases() { tr -d '\r' < "$VORTIQ_DBE_CONFIG"; }
aliases | grep -qx '\[ReportDemo\]' || fail "alias ReportDemo not saved"
aliases | grep -qxF "PATH=$prog/DATA" || fail "alias ReportDemo has the wrong path"

# F11 hides and shows the property window.
xdotool windowfocus "$frame"; sleep 0.3
xdotool key F11; sleep 0.5
import -window root "$work/hidden.png"
visible "^Propriedades$" && fail "F11 did not hide the property window"
[ "$(pixel "$work/hidden.png" 552 400)" = "$area" ] || fail "the property window left a trace"
xdotool key F11; sleep 0.5
visible "^Propriedades$" || fail "F11 did not show the property window again"

xdotool windowfocus "$frame"; sleep 0.2; xdotool key alt+F4
wait_exit
[ "$exit_status" = 0 ] ||
  fail "vortiq did not exit cleanly on Alt+F4 (status $exit_status)"

# 3. A second start, with the file named in other letters: the alias is not saved again.
mv "$prog/Config.ini" "$prog/CONFIG.INI"
touch -d '2001-01-01 00:00:00' "$VORTIQ_DBE_CONFIG"
before=$(stat -c %Y "$VORTIQ_DBE_CONFIG")
start
window "^VORTIQ 2.0$" >/dev/null || fail "no splash with CONFIG.INI"
frame=$(window "^Vortiq Professional$") || fail "no frame with CONFIG.INI"
xdotool windowfocus "$frame"; sleep 0.2; xdotool key alt+F4
wait_exit
[ "$exit_status" = 0 ] ||
  fail "vortiq did not exit cleanly the second time (status $exit_status)"
[ "$(stat -c %Y "$VORTIQ_DBE_CONFIG")" = "$before" ] || fail "the alias table was saved again"
[ "$(aliases | grep -cx '\[ReportDemo\]')" = 1 ] || fail "alias ReportDemo duplicated"
echo "e2e startup: all checks passed"
