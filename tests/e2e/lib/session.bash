# Sourced first by every end-to-end script: starts its own Xvfb (1280x1024) for the real
# display platform, copies the program under test ($1) into a private directory `prog` inside
# `work`, and keeps `work` (screenshots included) when the script fails.
vortiq=$(readlink -f "$1")
unset QT_QPA_PLATFORM
# xdotool matches window names such as "Informação" as regular expressions in the locale's
# encoding: they are found only in a UTF-8 locale, which a bare environment (env -i) does not
# give.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

work=$(mktemp -d)
prog=$work/prog
mkdir -p "$prog"
cp "$vortiq" "$prog/vortiq"
# The demo database ("ReportDemo" is made on the program's DATA folder at start-up).
cp -r "$(dirname "$vortiq")/DATA" "$prog/DATA"
export VORTIQ_DBE_CONFIG=$work/dbe.ini
# Dialog positions and folders kept between runs, and the local tables' cache, stay in the
# private directory.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
pid=

# The server picks a free display itself and writes its number once it accepts clients, so
# scripts running side by side never race for one. Without -noreset it starts over whenever its
# last client leaves, and a program started again in that moment finds no display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

cleanup() {
  local status=$?
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  kill "$xvfb" 2>/dev/null || true
  if [ $status -eq 0 ]; then rm -rf "$work"; else echo "screenshots kept in $work" >&2; fi
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The id of the visible window whose name matches $1, waiting up to $2 seconds (30) for it.
# Searched again and again rather than with --sync: a window that goes while xdotool looks at
# it (the splash, a closing dialog) makes a waiting search fail with BadWindow.
window() {
  local i id
  for i in $(seq $((${2:-30} * 2))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.5
  done
  return 1
}
# Whether a window whose name matches $1 is visible now.
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Focuses the window whose name matches $1 and runs the xdotool command that follows.
keys_to() {
  local w
  w=$(window "$1") || fail "no window \"$1\""
  xdotool windowfocus "$w"; sleep 0.3
  shift
  xdotool "$@"; sleep 0.5
}

# A screenshot once the screen has settled (two in a row alike), so a busy machine that paints
# late does not fail the checks.
shot() {
  local previous=$work/previous.png i
  import -window root "$previous"
  for i in $(seq 20); do
    sleep 0.3
    import -window root "$work/$1.png"
    cmp -s "$previous" "$work/$1.png" && return
    cp "$work/$1.png" "$previous"
  done
}


# Starts vortiq with the shipped configuration (protection off) and waits for its frame, whose
# window id it leaves in `frame`, focused.
start_configured() {
  printf '[Dados]\r\nSenha=6@584?2-/<.+2)\r\nAtivo=;\r\n' > "$prog/Config.ini"
  start_vortiq
}

# Starts vortiq with whatever Config.ini `prog` holds, as start_configured does.
start_vortiq() {
  "$prog/vortiq" & pid=$!
  frame=$(window "^Vortiq Professional$") || fail "no frame"
  sleep 1
  xdotool windowfocus "$frame"
  sleep 0.3
}

# Mouse drag in steps, as a hand would, so that the target sees moves between press and release.
slow_drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i
  xdotool mousemove "$x0" "$y0" mousedown 1
  sleep 0.3 # a busy program that sees the button up before the moves drops the drag
  for i in 1 2 3 4 5 6; do
    sleep 0.1
    xdotool mousemove $((x0 + (x1 - x0) * i / 6)) $((y0 + (y1 - y0) * i / 6))
  done
  sleep 0.2
  xdotool mouseup 1
}

# New on the demo database: picks "ReportDemo" in the connection dialog, drags CLIENTES from
# the SQL builder's table list onto its model area, ticks the fields at the given places of its
# check list (1 CODIGO, 2 NOME, 6 CIDADE; NOME alone by default), generates the SQL and confirms
# the builder. The builder is 820 by 600 with its table list at the right; a dropped box's check
# list starts 27 pixels below the drop point, 14 pixels a row, boxes 15 pixels right of it.
new_demo_document() {
  local X Y WIDTH HEIGHT SCREEN WINDOW builder row attempt
  xdotool key ctrl+n
  window "Banco de Dados$" >/dev/null ||
    fail "no connection dialog"
  sleep 0.5
  xdotool key Down
  sleep 0.3
  xdotool key Return
  builder=$(window "Construtor SQL") ||
    fail "no SQL builder"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$builder")"
  # The box's white check list shows once the drop was taken; a busy machine may need another.
  for attempt in 1 2 3; do
    slow_drag $((X + 715)) $((Y + 60)) $((X + 150)) $((Y + 80))
    sleep 1
    import -window root "$work/builder.png"
    [ "$(convert "$work/builder.png" -format "%[hex:p{$((X + 280)),$((Y + 240))}]" info:)" = \
      FFFFFF ] && break
    [ "$attempt" -lt 3 ] || fail "the SQL builder did not take the table"
  done
  for row in "${@:-2}"; do
    xdotool mousemove $((X + 165)) $((Y + 107 + 14 * row)) click 1
    sleep 0.3
  done
  # The tool bar's "Gerar SQL" fills the builder's SQL page, which its "OK" hands over.
  xdotool mousemove $((X + 199)) $((Y + 18)) click 1
  sleep 0.5
  xdotool mousemove $((X + 272)) $((Y + 18)) click 1
  sleep 1.5
}
