#!/usr/bin/env bash
# Installs what is missing, builds the two programs (not the tests or benchmarks) and starts
# Vortiq on its demo database (DATA/ and Config.ini sit beside the executable).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
VORTIQ_TARGETS="vortiq vortiq-cli" "$root/scripts/build.sh"
build=${VORTIQ_BUILD_DIR:-$root/build}
exec "$build/bin/vortiq" "$@"
