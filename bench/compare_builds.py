#!/usr/bin/env python3
"""Runs the benchmarks of two Release builds in turn, A B A B ..., so that
both meet the same load, and prints each figure's median in both and their
ratio A/B, with the machine's load at the start and the end. Where valgrind
is installed it also counts the instructions of fixed pieces of work in
both builds, which other work on the machine cannot change.

    compare_builds.py BUILD_A BUILD_B ROUNDS [Google Benchmark options]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

from instruction_counts import instruction_rows

XVFB = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"]
SOFTWARE_GL = {"LIBGL_ALWAYS_SOFTWARE": "1", "GALLIUM_DRIVER": "llvmpipe"}


def load_text():
    one, five, fifteen = os.getloadavg()
    return f"load {one:.1f} / {five:.1f} / {fifteen:.1f} (1, 5, 15 min) on {os.cpu_count()} cores"


def benchmark_runs(build, extra, out):
    """One run of each benchmark program of the build: {name: seconds}."""
    figures = {}
    env = dict(os.environ, **SOFTWARE_GL)
    programs = [([f"{build}/bench/tumbix_bench"], "core"), (XVFB + [f"{build}/bench/tumbix_frame_bench"], "frame")]
    for command, name in programs:
        if not os.path.exists(command[-1]):
            continue
        path = os.path.join(out, f"{name}.json")
        subprocess.run(command + [f"--benchmark_out={path}", "--benchmark_out_format=json"] + extra,
                       env=env, stdout=subprocess.DEVNULL, check=True)
        with open(path) as file:
            for run in json.load(file)["benchmarks"]:
                seconds = run["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
                figures[run.get("run_name", run["name"])] = seconds
    startup = subprocess.run(XVFB + ["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "game_startup.py"),
                                     f"{build}/game"], capture_output=True, text=True, check=True)
    for key, value in json.loads(startup.stdout).items():
        figures[key] = value
    return figures


def interleaved(builds, rounds, extra):
    """Each build's figures over the rounds, the builds taking turns."""
    figures = [dict() for _ in builds]
    with tempfile.TemporaryDirectory() as out:
        for round_number in range(rounds):
            for index, build in enumerate(builds):
                print(f"round {round_number + 1} of {rounds}: {build} ({load_text()})", file=sys.stderr)
                for name, value in benchmark_runs(build, extra, out).items():
                    figures[index].setdefault(name, []).append(value)
    return figures


def shown(name, value):
    if name.endswith("_kb") or name.endswith("_percent") or name.endswith("_ms"):
        return f"{value:,.2f}"
    if value < 1e-3:
        return f"{value * 1e6:.2f} us"
    return f"{value * 1e3:.2f} ms"


def ratio_lines(figures, labels):
    """A line for each figure: its median in both builds and their ratio."""
    a, b = figures
    lines = [f"{'figure (median of the rounds)':48} {labels[0]:>14} {labels[1]:>14} {'A/B':>7}"]
    for name in sorted(set(a) | set(b)):
        if name not in a or name not in b:
            only = labels[0] if name in a else labels[1]
            lines.append(f"{name:48} {'(only in ' + only + ')':>37}")
            continue
        median_a, median_b = statistics.median(a[name]), statistics.median(b[name])
        ratio = median_a / median_b if median_b else float("nan")
        lines.append(f"{name:48} {shown(name, median_a):>14} {shown(name, median_b):>14} {ratio:>7.3f}")
    return lines


def print_instructions(builds, labels):
    rows = instruction_rows(builds)
    if rows is None:
        print("\n(no valgrind here: no instruction counts)")
        return
    print(f"\n{'instructions (valgrind --tool=callgrind)':48} {labels[0]:>14} {labels[1]:>14} {'A/B':>7}")
    for name, count_a, count_b in rows:
        ratio = count_a / count_b if count_a and count_b else float("nan")
        print(f"{name:48} {count_a or 0:>14,} {count_b or 0:>14,} {ratio:>7.3f}")


def main():
    builds, rounds, extra = sys.argv[1:3], int(sys.argv[3]), sys.argv[4:]
    labels = ["A", "B"]
    print(f"A: {builds[0]}\nB: {builds[1]}\nat the start: {load_text()}")
    figures = interleaved(builds, rounds, extra)
    print("\n".join(ratio_lines(figures, labels)))
    print_instructions(builds, labels)
    print(f"at the end: {load_text()}")


if __name__ == "__main__":
    main()
