#!/bin/sh
# Wall time and peak memory of drawing SEN(X)*EXP(-X/5)+CUA(X)/10 on -5..5 to
# a 640 x 480 PNG, by bench_plot_png and by gnuplot, with the same numbers of
# samples. Usage: compare_gnuplot.sh BUILD_DIR [SAMPLES...]
# (BUILD_DIR from `cmake --preset bench -B BUILD_DIR`, with bench_plot_png built).
set -eu
build=${1:?usage: compare_gnuplot.sh BUILD_DIR [SAMPLES...]}
shift
[ $# -gt 0 ] || set -- 101 1000000
program=$build/bench/plotting/bench_plot_png
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

measure() {
  /usr/bin/time -f '%e %M' -o "$out/time" "$@" 2>/dev/null
  read -r seconds kb < "$out/time"
  printf '%8s s %8s kB' "$seconds" "$kb"
}

printf '%-10s %-25s %-25s\n' samples curvana gnuplot
for n in "$@"; do
  c=$(measure "$program" "$n" "$out/curvana.png")
  g=$(measure gnuplot -e "set terminal png size 640,480; set output '$out/gnuplot.png'; set samples $n; plot [-5:5] sin(x)*exp(-x/5)+x**2/10")
  printf '%-10s %-25s %-25s\n' "$n" "$c" "$g"
done
