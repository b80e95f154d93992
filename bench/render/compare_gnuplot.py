#!/usr/bin/env python3
"""Whole-process wall time of curvana-render beside gnuplot drawing the same
pictures: SEN(X)*EXP(-X/5)+CUA(X)/10 on -5..5, 640 x 480, with the numbers on
the axes (gnuplot's tic labels are on by default), as PNG, SVG and PDF
(gnuplot's png, svg and pdfcairo terminals); and a list of formulas (the same
wave stretched a little more on each line) to as many PNG files, read by
curvana-render with -f and plotted by gnuplot from one script.

Each program is started directly (posix_spawn, no shell), its output to
/dev/null, and timed from the start to its end; the two run in turn, in an
order that alternates round by round, so that a drift of the shared
machine's speed falls on both. Every file is written over in each round, as
a user's second run writes over the first. The figures are medians with min
and max in milliseconds; the ratio is taken pair by pair. The load average
is printed before and after.

Usage: compare_gnuplot.py CURVANA_RENDER [--rounds N] [--formats png svg pdf]
                          [--list-length N] [--list-rounds N]
"""
import argparse
import os
import statistics
import tempfile
import time

FORMULA = "SEN(X)*EXP(-X/5)+CUA(X)/10"
GNUPLOT_FUNCTION = "sin(x)*exp(-x/5)+x**2/10"
TERMINALS = {
    "png": "png size 640,480",
    "svg": "svg size 640,480",
    # 640 x 480 points, the size of curvana-render's page.
    "pdf": "pdfcairo size 8.889in,6.667in",
}
# The most of gnuplot's time each may take.
TARGETS = {"png": 0.1, "svg": 0.2, "pdf": 0.2, "list": 0.1}


def run(argv):
    """Runs argv to its end; its wall time in milliseconds."""
    null = os.open(os.devnull, os.O_RDWR)
    try:
        actions = [(os.POSIX_SPAWN_DUP2, null, 0), (os.POSIX_SPAWN_DUP2, null, 1),
                   (os.POSIX_SPAWN_DUP2, null, 2)]
        start = time.perf_counter_ns()
        pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions)
        _, status, _ = os.wait4(pid, 0)
        elapsed = (time.perf_counter_ns() - start) / 1e6
    finally:
        os.close(null)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{argv[0]} failed: {' '.join(argv)}")
    return elapsed


def compare(name, a, b, rounds):
    """Times a and b in alternating rounds after one run of each; prints a line."""
    run(a)
    run(b)
    times_a, times_b = [], []
    for i in range(rounds):
        if i % 2 == 0:
            times_a.append(run(a))
            times_b.append(run(b))
        else:
            times_b.append(run(b))
            times_a.append(run(a))
    ratios = [x / y for x, y in zip(times_a, times_b)]

    def figures(values, digits):
        return (f"{statistics.median(values):.{digits}f} "
                f"({min(values):.{digits}f}-{max(values):.{digits}f})")

    ratio = statistics.median(ratios)
    verdict = "met" if ratio <= TARGETS[name] else "missed"
    print(f"{name:<6} {figures(times_a, 3):<27} {figures(times_b, 3):<27} "
          f"{figures(ratios, 3):<21} {verdict} (at most {TARGETS[name]})")


def write_list(folder, length):
    """The formula file and the gnuplot script of the same pictures."""
    lines, script = [], ["set terminal png size 640,480"]
    for k in range(length):
        lines.append(f"SEN(X*(1+{k}/1000))*EXP(-X/5)+CUA(X)/10 -o {folder}/c{k}.png")
        script.append(f"set output '{folder}/g{k}.png'")
        script.append(f"plot [-5:5] sin(x*(1+{k}/1000.))*exp(-x/5)+x**2/10")
    formulas, gnuplot = os.path.join(folder, "list.txt"), os.path.join(folder, "list.gp")
    with open(formulas, "w") as f:
        f.write("\n".join(lines) + "\n")
    with open(gnuplot, "w") as f:
        f.write("\n".join(script) + "\n")
    return formulas, gnuplot


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("render")
    parser.add_argument("--rounds", type=int, default=41)
    parser.add_argument("--formats", nargs="*", default=["png", "svg", "pdf"])
    parser.add_argument("--list-length", type=int, default=1000)
    parser.add_argument("--list-rounds", type=int, default=5)
    args = parser.parse_args()
    render = os.path.abspath(args.render)
    print("load average before:", " ".join(open("/proc/loadavg").read().split()[:3]))
    print(f"{'what':<6} {'curvana ms, median (min-max)':<27} "
          f"{'gnuplot ms, median (min-max)':<27} {'A/B, median (min-max)':<21} target")
    with tempfile.TemporaryDirectory() as folder:
        for fmt in args.formats:
            out = os.path.join(folder, "curvana." + fmt)
            script = (f"set terminal {TERMINALS[fmt]}; set output '{folder}/gnuplot.{fmt}'; "
                      f"plot [-5:5] {GNUPLOT_FUNCTION}")
            compare(fmt, [render, FORMULA, "-o", out], ["gnuplot", "-e", script], args.rounds)
        if args.list_length > 0:
            formulas, script = write_list(folder, args.list_length)
            compare("list", [render, "-f", formulas], ["gnuplot", script], args.list_rounds)
    print("load average after: ", " ".join(open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
