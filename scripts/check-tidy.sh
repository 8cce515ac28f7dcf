#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the program's sources in a configured build folder and
# fails on any finding. With --changed REV, only the .cpp files under src/ that changed since
# REV, and those beside a changed header.
# usage: check-tidy.sh BUILD_DIR [--changed REV]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: check-tidy.sh BUILD_DIR [--changed REV]}" && pwd)
cd "$root"
tidy=$(command -v clang-tidy-16 || command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "check-tidy: clang-tidy is not installed (scripts/install-deps.sh with VORTIQ_WITH_CHECKS=1)" >&2
  exit 2
fi
if [ "${2:-}" = --changed ]; then
  if ! git rev-parse -q --verify "${3:?REV}^{commit}" >/dev/null; then
    # A shallow clone has no earlier commit to compare with.
    echo "check-tidy: $3 is not in this clone; nothing to compare with, nothing checked" >&2
    exit 0
  fi
  mapfile -t changed < <(git diff --name-only --diff-filter=d "${3:?REV}" -- 'src/*.cpp' 'src/*.h')
  files=()
  for f in "${changed[@]}"; do
    if [[ $f == *.cpp ]]; then files+=("$f"); elif [ -f "${f%.h}.cpp" ]; then files+=("${f%.h}.cpp"); fi
  done
  mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u | sed '/^$/d')
else
  mapfile -t files < <(git ls-files -- 'src/*.cpp')
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-tidy: no source to check"
  exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Two at a time: one per core of the machines this runs on.
if printf '%s\n' "${files[@]}" |
  xargs -P 2 -n 4 "$tidy" -p "$build" --quiet >"$log" 2>&1; then
  echo "check-tidy: ${#files[@]} files clean ($(basename "$tidy"))"
else
  grep -E 'warning:|error:' -A3 "$log" | head -n 400
  echo "check-tidy: findings above" >&2
  exit 1
fi
