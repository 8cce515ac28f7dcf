#!/usr/bin/env bash
# Configures and builds Vortiq into build/ (or $VORTIQ_BUILD_DIR). Extra arguments go to CMake;
# $VORTIQ_TARGETS (space-separated) builds only those targets instead of everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORTIQ_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
targets=()
if [ -n "${VORTIQ_TARGETS:-}" ]; then
  read -r -a names <<<"$VORTIQ_TARGETS"
  targets=(--target "${names[@]}")
fi
cmake --build "$build" "${targets[@]}"
