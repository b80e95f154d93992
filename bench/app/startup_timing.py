#!/usr/bin/env python3
"""Start-up time, CPU time and peak memory of curvana beside a minimal ncurses
program, above the harness's own floor.

Each program runs on a pseudo-terminal of 80 x 25 cells with TERM set; the
time runs from the fork until the output holds the text of the last screen
row, which both programs draw last. A device-attributes request (ESC [ c) in
the output is answered as a VT220 would, so a program that probes the
terminal is not held up by a missing answer. Then the program is sent its quit
key. Its CPU time (user + system) is the operating system's accounting of the
finished process; its peak resident memory is what GNU time (/usr/bin/time,
which runs each program) reports.

The floor is a program that only prints the marker and ends, run and timed the
same way: what it takes is the harness's own cost (fork, pseudo-terminal,
/usr/bin/time, reading the output), and the figures "above the floor" take it
away round by round. Every round runs each program once, in a fresh random
order, so that a machine whose speed drifts moves all of them alike. Figures
are medians with min and max.

Usage: startup_timing.py CURVANA [RUNS] [--vs OTHER_CURVANA]...
  --vs adds another build of curvana to the same rounds (before and after).
"""
import argparse
import fcntl
import os
import pty
import random
import select
import statistics
import struct
import subprocess
import tempfile
import termios
import time

MARKER = b"Salir"
DA1_QUERY = b"\x1b[c"
DA1_REPLY = b"\x1b[?62;22c"


class Program:
    def __init__(self, name, argv, quit_bytes):
        self.name = name
        self.argv = argv
        self.quit_bytes = quit_bytes
        self.times, self.cpus, self.peaks, self.codes = [], [], [], set()

    def record(self, sample):
        elapsed_ms, cpu_ms, peak_kib, code = sample
        self.times.append(elapsed_ms)
        self.cpus.append(cpu_ms)
        self.peaks.append(peak_kib)
        self.codes.add(code)


def drain(fd, timeout):
    """Reads until the program closes the terminal (or TIMEOUT passes)."""
    while True:
        ready, _, _ = select.select([fd], [], [], timeout)
        if not ready:
            return
        try:
            if not os.read(fd, 65536):
                return
        except OSError:
            return


def run_once(program, env, report):
    """One run: (first screen ms, CPU ms, peak KiB, exit code)."""
    timed = ["/usr/bin/time", "-f", "%M", "-o", report] + program.argv
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.execve(timed[0], timed, env)
    seen = b""
    elapsed = None
    deadline = start + 10
    while elapsed is None:
        ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.perf_counter()))
        if not ready:
            raise RuntimeError(f"{program.name}: no full screen within 10 s")
        try:
            data = os.read(fd, 65536)
        except OSError:
            data = b""
        if not data:
            raise RuntimeError(f"{program.name}: ended before the full screen")
        seen += data
        if DA1_QUERY in data:
            os.write(fd, DA1_REPLY)
        if MARKER in seen:
            elapsed = time.perf_counter() - start
    if program.quit_bytes:
        time.sleep(0.05)
        os.write(fd, program.quit_bytes)
    drain(fd, 5)
    # The rusage of /usr/bin/time includes the program it waited for.
    _, status, usage = os.wait4(pid, 0)
    os.close(fd)
    with open(report) as f:
        peak_kib = int(f.read().split()[-1])
    return (elapsed * 1000, (usage.ru_utime + usage.ru_stime) * 1000, peak_kib,
            os.waitstatus_to_exitcode(status))


def spread(values):
    return (f"median {statistics.median(values):6.2f}, "
            f"min {min(values):6.2f}, max {max(values):6.2f}")


def above(values, floor):
    return [v - f for v, f in zip(values, floor)]


def report(programs, floor, peer, load_before):
    print(f"{len(floor.times)} rounds; load average before: {load_before}, "
          f"after: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")
    print("; ".join(f"{p.name} = {p.argv[0]}" for p in programs))
    for p in [floor, peer] + programs:
        print(f"{p.name:12s} first screen ms: {spread(p.times)}; CPU ms: {spread(p.cpus)}; "
              f"peak memory {max(p.peaks) / 1024:5.2f} MiB; exit codes {sorted(p.codes)}")
    print("above the floor (round by round):")
    peer_time = statistics.median(above(peer.times, floor.times))
    peer_cpu = statistics.median(above(peer.cpus, floor.cpus))
    for p in [peer] + programs:
        times, cpus = above(p.times, floor.times), above(p.cpus, floor.cpus)
        line = f"{p.name:12s} first screen ms: {spread(times)}; CPU ms: {spread(cpus)}"
        if p is not peer:
            line += (f"; ratio to {peer.name}: time {statistics.median(times) / peer_time:.2f}, "
                     f"CPU {statistics.median(cpus) / peer_cpu:.2f}")
        print(line)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("curvana")
    parser.add_argument("runs", nargs="?", type=int, default=20)
    parser.add_argument("--vs", action="append", default=[])
    args = parser.parse_args()
    load_before = " ".join(f"{x:.2f}" for x in os.getloadavg())
    env = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "PATH": "/usr/bin:/bin"}
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as folder:
        peer_bin = os.path.join(folder, "ncurses_peer")
        floor_bin = os.path.join(folder, "floor")
        subprocess.run(["cc", "-O2", "-o", peer_bin, os.path.join(here, "ncurses_peer.c"),
                        "-lncurses"], check=True)
        subprocess.run(["cc", "-O2", "-o", floor_bin, os.path.join(here, "startup_floor.c")],
                       check=True)
        floor = Program("floor", [floor_bin], b"")
        peer = Program("ncurses", [peer_bin], b"q")
        programs = [Program("curvana", [os.path.abspath(args.curvana)], b"\x1bx")]
        for i, other in enumerate(args.vs, 1):
            programs.append(Program(f"vs{i}", [os.path.abspath(other)], b"\x1bx"))
        everyone = [floor, peer] + programs
        report_file = os.path.join(folder, "time.report")
        for p in everyone:  # one warm-up run each, not counted (page cache, first exec)
            run_once(p, env, report_file)
        for _ in range(args.runs):
            order = everyone[:]
            random.shuffle(order)
            for p in order:
                p.record(run_once(p, env, report_file))
        report(programs, floor, peer, load_before)


if __name__ == "__main__":
    main()
