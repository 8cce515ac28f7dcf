#!/usr/bin/env bash
# Builds the libFuzzer targets (clang-16, into build-fuzz/ or $VORTIQ_FUZZ_BUILD_DIR) and runs
# each for $VORTIQ_FUZZ_SECONDS seconds (30) from its corpus: the seeds in fuzz/corpus/TARGET/
# and, for the report-file reader, the reports the tests keep. What a run finds stays in the
# corpus for the next run; a crash stops the script with the fuzzer's report and its input.
# Takes a few minutes; kept out of CI. Run it before resolving an issue that touches a reader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORTIQ_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${VORTIQ_FUZZ_SECONDS:-30}
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

VORTIQ_WITH_FUZZ=1 "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTIQ_BUILD_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++-16 -DVORTIQ_BUILD_TESTS=OFF -DVORTIQ_BUILD_BENCH=OFF >/dev/null

targets=()
for source in "$root"/fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
# Two jobs: one per core of the machines this runs on (Ninja alone would start four).
cmake --build "$build" --parallel 2 --target "${targets[@]}"

for target in "${targets[@]}"; do
  name=${target%_fuzz}
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  if [ -d "$root/fuzz/corpus/$name" ]; then cp -n "$root/fuzz/corpus/$name"/* "$corpus"/; fi
  if [ "$name" = reportfile ]; then cp -n "$root"/tests/reportfile/data/*.rpt "$corpus"/; fi
  options=(-max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$build/$name-")
  if [ -f "$root/fuzz/$name.dict" ]; then options+=(-dict="$root/fuzz/$name.dict"); fi
  echo "fuzz-smoke: $target for $seconds s from $(ls "$corpus" | wc -l) inputs"
  "$build/bin/$target" "${options[@]}" "$corpus" 2>"$build/$name.log" || {
    tail -n 60 "$build/$name.log" >&2
    echo "fuzz-smoke: $target failed; the input is $build/$name-*" >&2
    exit 1
  }
  grep -E '^(Done|#[0-9]+\s+DONE)' "$build/$name.log" | tail -n 1 || true
done
echo "fuzz-smoke: every target ran $seconds s without a finding"
