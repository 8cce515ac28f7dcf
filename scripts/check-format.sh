#!/usr/bin/env bash
# Fails when a C++ file under version control differs from what .clang-format makes of it.
# Prints clang-format's findings; `clang-format -i FILE` fixes a file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh with VORTIQ_WITH_CHECKS=1)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
if "$format" --dry-run -Werror "${files[@]}"; then
  echo "check-format: ${#files[@]} files follow .clang-format"
else
  echo "check-format: files above differ from .clang-format" >&2
  exit 1
fi
