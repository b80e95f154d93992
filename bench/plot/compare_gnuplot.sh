#!/bin/sh
# Whole-process wall time and peak memory of drawing
# SEN(X)*EXP(-X/5)+CUA(X)/10 on -5..5 to a 640 x 480 PNG, by bench_plot_png
# (A) and by gnuplot (B), with the same numbers of samples. The two run in
# turn, A B A B ..., so that a drift of the shared machine's speed falls on
# both; the figures are medians with min and max, and the ratio is taken
# pair by pair. The load average is printed before and after.
# Usage: compare_gnuplot.sh BUILD_DIR [ROUNDS [SAMPLES...]]
# (BUILD_DIR from `cmake --preset bench`, with bench_plot_png built;
# ROUNDS defaults to 9.)
set -eu
build=${1:?usage: compare_gnuplot.sh BUILD_DIR [ROUNDS [SAMPLES...]]}
rounds=${2:-9}
[ $# -ge 2 ] && shift 2 || shift $#
[ $# -gt 0 ] || set -- 101 1000000
program=$build/bench/plot/bench_plot_png
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs the command once; appends "seconds kB" to the file named first.
measure() {
  file=$1
  shift
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$out/kb" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(cat "$out/kb")" >> "$file"
}

# Median, min and max of one column of a file of numbers.
stats() {
  sort -n "$1" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f (%.3f-%.3f)", m, v[1], v[NR] }'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-9s %-28s %-28s %-24s %s\n' samples 'curvana s, median (min-max)' \
  'gnuplot s, median (min-max)' 'A/B, median (min-max)' 'peak kB A / B'
for n in "$@"; do
  rm -f "$out/a" "$out/b"
  script="set terminal png size 640,480; set output '$out/gnuplot.png'; set samples $n"
  script="$script; plot [-5:5] sin(x)*exp(-x/5)+x**2/10"
  i=0
  while [ "$i" -lt "$rounds" ]; do
    measure "$out/a" "$program" "$n" "$out/curvana.png"
    measure "$out/b" gnuplot -e "$script"
    i=$((i + 1))
  done
  awk '{ print $1 / 1e6 }' "$out/a" > "$out/as"
  awk '{ print $1 / 1e6 }' "$out/b" > "$out/bs"
  paste "$out/a" "$out/b" | awk '{ print $1 / $3 }' > "$out/ratio"
  cut -d' ' -f2 "$out/a" > "$out/ak"
  cut -d' ' -f2 "$out/b" > "$out/bk"
  akb=$(sort -n "$out/ak" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  bkb=$(sort -n "$out/bk" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  printf '%-9s %-28s %-28s %-24s %s / %s\n' "$n" "$(stats "$out/as")" "$(stats "$out/bs")" \
    "$(stats "$out/ratio")" "$akb" "$bkb"
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
