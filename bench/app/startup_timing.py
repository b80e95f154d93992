#!/usr/bin/env python3
"""Start-up time and peak memory of curvana beside a minimal ncurses program.

Each program runs on a pseudo-terminal of 80 x 25 cells with TERM set; the
time runs from the fork until the output holds the text of the last screen
row, which both programs draw last. A device-attributes request (ESC [ c) in
the output is answered as a VT220 would, so a program that probes the
terminal is not held up by a missing answer. Then the program is sent its quit
key; its peak resident memory is what GNU time (/usr/bin/time, which runs
each program) reports.

Usage: startup_timing.py CURVANA [RUNS]
"""
import fcntl
import os
import pty
import select
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

MARKER = b"Salir"
DA1_QUERY = b"\x1b[c"
DA1_REPLY = b"\x1b[?62;22c"


def run_once(argv, quit_bytes, env, report):
    timed = ["/usr/bin/time", "-f", "%M", "-o", report] + argv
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
            raise RuntimeError(f"{argv[0]}: no full screen within 10 s")
        data = os.read(fd, 65536)
        seen += data
        if DA1_QUERY in data:
            os.write(fd, DA1_REPLY)
        if MARKER in seen:
            elapsed = time.perf_counter() - start
    time.sleep(0.05)
    os.write(fd, quit_bytes)
    # Drain until the program closes the terminal.
    while True:
        ready, _, _ = select.select([fd], [], [], 5)
        if not ready:
            break
        try:
            if not os.read(fd, 65536):
                break
        except OSError:
            break
    _, status, _ = os.wait4(pid, 0)
    os.close(fd)
    with open(report) as f:
        peak_kib = int(f.read().split()[-1])
    return elapsed, peak_kib, os.waitstatus_to_exitcode(status)


def measure(name, argv, quit_bytes, env, runs, folder):
    times, peaks, codes = [], [], set()
    report = os.path.join(folder, name + ".time")
    for _ in range(runs):
        elapsed, peak_kib, code = run_once(argv, quit_bytes, env, report)
        times.append(elapsed * 1000)
        peaks.append(peak_kib)
        codes.add(code)
    print(f"{name:8s} first screen: median {statistics.median(times):6.2f} ms, "
          f"min {min(times):6.2f} ms, max {max(times):6.2f} ms; "
          f"peak memory {max(peaks) / 1024:5.2f} MiB; exit codes {sorted(codes)}")
    return statistics.median(times)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    curvana = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    env = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "PATH": "/usr/bin:/bin"}
    with tempfile.TemporaryDirectory() as folder:
        peer = os.path.join(folder, "ncurses_peer")
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ncurses_peer.c")
        subprocess.run(["cc", "-O2", "-o", peer, source, "-lncurses"], check=True)
        ours = measure("curvana", [curvana], b"\x1bx", env, runs, folder)
        theirs = measure("ncurses", [peer], b"q", env, runs, folder)
    print(f"ratio curvana / ncurses: {ours / theirs:.2f}")


if __name__ == "__main__":
    main()
