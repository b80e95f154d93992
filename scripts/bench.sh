#!/usr/bin/env bash
# Builds the benchmarks and runs them; arguments are benchmark names to run
# (all when none is given).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh scripts/packages.txt scripts/packages-bench.txt
scripts/build-quietly.sh bench
for b in build/bench/bench/*/bench_*; do
  [[ -x "$b" ]] || continue
  name=$(basename "$b")
  if (($# == 0)) || [[ " $* " == *" $name "* ]]; then
    echo "== $name"
    "$b"
  fi
done
