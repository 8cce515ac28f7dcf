# Sourced first by every end-to-end script: re-runs the script under its own Xvfb (1280x1024)
# with the real display platform, and sets `vortiq` to the program under test ($1).
vortiq=$(readlink -f "$1")
if [ -z "${VORTIQ_E2E_DISPLAY_READY:-}" ]; then
  export VORTIQ_E2E_DISPLAY_READY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$vortiq"
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
