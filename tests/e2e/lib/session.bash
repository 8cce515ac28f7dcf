# Sourced first by every end-to-end script: re-runs the script under its own Xvfb (1280x1024)
# with the real display platform, copies the program under test ($1) into a private directory
# `prog` inside `work`, and keeps `work` (screenshots included) when the script fails.
vortiq=$(readlink -f "$1")
if [ -z "${VORTIQ_E2E_DISPLAY_READY:-}" ]; then
  export VORTIQ_E2E_DISPLAY_READY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$vortiq"
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# UTF-8 whatever the caller's environment: xdotool matches window names such as "Informação"
# only in a UTF-8 locale.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
prog=$work/prog
mkdir -p "$prog"
cp "$vortiq" "$prog/vortiq"
export VORTIQ_DBE_CONFIG=$work/dbe.ini
pid=

cleanup() {
  local status=$?
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  if [ $status -eq 0 ]; then rm -rf "$work"; else echo "screenshots kept in $work" >&2; fi
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts vortiq with the shipped configuration (protection off) and waits for its frame, whose
# window id it leaves in `frame`, focused.
start_configured() {
  printf '[Dados]\r\nSenha=6@584?2-/<.+2)\r\nAtivo=;\r\n' > "$prog/Config.ini"
  "$prog/vortiq" & pid=$!
  frame=$(timeout 30 xdotool search --sync --onlyvisible --name "^Vortiq Professional$" |
    head -1) || fail "no frame"
  sleep 1
  xdotool windowfocus "$frame"
  sleep 0.3
}
