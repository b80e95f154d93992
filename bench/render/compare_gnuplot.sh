#!/bin/sh
# Whole-process wall time of curvana-render (A) and gnuplot (B) drawing
# SEN(X)*EXP(-X/5)+CUA(X)/10 on -5..5 with the numbers on the axes, 640 x 480,
# as PNG, SVG and PDF (gnuplot's png, svg and pdfcairo terminals; its tic
# labels are on by default). The two run in turn, A B A B ..., so that a
# drift of the shared machine's speed falls on both; the figures are medians
# with min and max in milliseconds, and the ratio is taken pair by pair. The
# load average is printed before and after.
# Usage: compare_gnuplot.sh CURVANA_RENDER [ROUNDS [FORMAT...]]
# (ROUNDS defaults to 21, the formats to png svg pdf.)
set -eu
render=${1:?usage: compare_gnuplot.sh CURVANA_RENDER [ROUNDS [FORMAT...]]}
rounds=${2:-21}
[ $# -ge 2 ] && shift 2 || shift $#
[ $# -gt 0 ] || set -- png svg pdf
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs the command once; appends its wall time in microseconds to the file
# named first.
measure() {
  file=$1
  shift
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 ))" >> "$file"
}

# Median, min and max of a file of numbers, scaled by the second argument.
stats() {
  sort -n "$1" | awk -v s="$2" '{ v[NR] = $1 * s } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f (%.3f-%.3f)", m, v[1], v[NR] }'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-7s %-28s %-28s %s\n' format 'curvana ms, median (min-max)' \
  'gnuplot ms, median (min-max)' 'A/B, median (min-max)'
for format in "$@"; do
  case $format in
    png) terminal='png size 640,480' ;;
    svg) terminal='svg size 640,480' ;;
    pdf) terminal='pdfcairo size 8.889in,6.667in' ;;
    *) echo "unknown format $format" >&2; exit 2 ;;
  esac
  rm -f "$out/a" "$out/b"
  script="set terminal $terminal; set output '$out/gnuplot.$format'"
  script="$script; plot [-5:5] sin(x)*exp(-x/5)+x**2/10"
  i=0
  while [ "$i" -lt "$rounds" ]; do
    measure "$out/a" "$render" 'SEN(X)*EXP(-X/5)+CUA(X)/10' -o "$out/curvana.$format"
    measure "$out/b" gnuplot -e "$script"
    i=$((i + 1))
  done
  paste "$out/a" "$out/b" | awk '{ print $1 / $2 }' > "$out/ratio"
  printf '%-7s %-28s %-28s %s\n' "$format" "$(stats "$out/a" 0.001)" "$(stats "$out/b" 0.001)" \
    "$(stats "$out/ratio" 1)"
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
