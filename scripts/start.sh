#!/usr/bin/env bash
# Installs what is missing, builds Vortiq and starts it on its demo database
# (DATA/ and Config.ini sit beside the executable).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${VORTIQ_BUILD_DIR:-$root/build}
exec "$build/bin/vortiq" "$@"
