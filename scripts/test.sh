#!/usr/bin/env bash
# Installs what is missing, builds Vortiq with its tests, starts the services the tests use
# (a private PostgreSQL server, a CUPS PDF printer, Xvfb for the end-to-end tests) and runs
# every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${VORTIQ_BUILD_DIR:-$root/build}

# What the tests depend on is set here, not taken from the caller's environment, so the suite
# passes the same under `env -i` as in a desktop session.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
# shellcheck source=scripts/test-services.sh
source "$root/scripts/test-services.sh"
trap 'stop_test_services; rm -rf "$runtime"' EXIT
start_test_services

ctest --test-dir "$build" --output-on-failure -j2 "$@"
