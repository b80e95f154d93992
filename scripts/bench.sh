#!/usr/bin/env bash
# Builds the benchmarks and runs them; arguments are names to run (all when
# none is given): the Google Benchmark programs (bench_formula, ...) and the
# whole-process comparisons compare_gnuplot, compare_render and startup_timing.
#
# Every comparison runs beside its peer in the same run: the Google Benchmark
# cases interleaved in random order over repetitions, the whole processes in
# alternating rounds. Each reports medians with min and max; the load average
# is printed before each, since a figure taken under load says little.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh scripts/packages.txt scripts/packages-bench.txt
scripts/build-quietly.sh bench

names=" $* "
# Whether the name was asked for (every name is, when none was given).
selected() {
  [[ "$names" == "  " || "$names" == *" $1 "* ]]
}

banner() {
  echo "== $1 (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
}

for b in $(find build/bench/bench -type f -name 'bench_*' -perm -u+x | sort); do
  [[ -x "$b" ]] || continue
  name=$(basename "$b")
  # bench_plot_png is no benchmark but the program compare_gnuplot times.
  [[ "$name" != bench_plot_png ]] && selected "$name" || continue
  banner "$name"
  "$b" --benchmark_enable_random_interleaving=true --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true
done

if selected compare_gnuplot; then
  banner compare_gnuplot
  bench/plot/compare_gnuplot.sh build/bench 9 101 1000000
fi
if selected compare_render; then
  banner compare_render
  python3 bench/render/compare_gnuplot.py build/bench/src/render/curvana-render
fi
if selected startup_timing; then
  banner startup_timing
  python3 bench/app/startup_timing.py build/bench/curvana 300
fi
