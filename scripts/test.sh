#!/usr/bin/env bash
# Installs what is missing, builds Vortiq with its tests, starts the services the tests use
# (a private PostgreSQL server, a CUPS PDF printer, Xvfb for the end-to-end tests) and runs
# every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${VORTIQ_BUILD_DIR:-$root/build}

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# shellcheck source=scripts/test-services.sh
source "$root/scripts/test-services.sh"
trap stop_test_services EXIT
start_test_services

ctest --test-dir "$build" --output-on-failure -j2 "$@"
