#!/usr/bin/env python3
"""Prints the benchmark figures from Google Benchmark's JSON files and the
start-up figures, each timed one with its share of the 10 ms tick, then the
figures that have a target: the target, what this run measured, and their
ratio, with whether the target is met."""
import json
import sys

TICK_NS = 10_000_000.0
UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def human(ns):
    if ns < 1e3:
        return f"{ns:.0f} ns"
    if ns < 1e6:
        return f"{ns / 1e3:.1f} us"
    return f"{ns / 1e6:.2f} ms"


def counters(run):
    skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
            "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index", "aggregate_name",
            "aggregate_unit"}
    parts = []
    for key, value in run.items():
        if key in skip or not isinstance(value, (int, float)):
            continue
        parts.append(f"{key}={value:,.0f}")
    return " ".join(parts)


# Reference figures measured before this round's work on the same kind of
# machine, which the targets are set from, and the first frame's target.
WORST_GRID_TICK_BEFORE_MS = 0.30
TYPICAL_TICK_STAGE = "44-grand-tour"
TYPICAL_TICK_BEFORE_US = 2.9
FIRST_FRAME_TARGET_MS = 745


def medians(paths):
    """Each benchmark's median (or only) run and the start-up figures."""
    runs, startup = {}, {}
    for path in paths:
        with open(path) as file:
            data = json.load(file)
        if "benchmarks" not in data:
            startup.update(data)
            continue
        for run in data["benchmarks"]:
            if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
                continue
            runs[run.get("run_name", run["name"])] = run
    return runs, startup


def milliseconds(run):
    return run["real_time"] * UNIT_NS[run["time_unit"]] / 1e6


def run_named(runs, prefix):
    return next((run for name, run in runs.items() if name.startswith(prefix)), None)


def target_rows(runs, startup):
    """(figure, target text, measured, ratio, met) for every figure that has a target."""
    rows = []

    def at_most(figure, limit, measured, unit):
        if measured is not None:
            rows.append((figure, f"<= {limit:g}{unit}", f"{measured:.3g}{unit}", measured / limit, measured <= limit))

    def at_least(figure, floor, measured, unit):
        if measured is not None:
            rows.append((figure, f">= {floor:,.0f}{unit}", f"{measured:,.0f}{unit}", measured / floor, measured >= floor))

    slowest, title = run_named(runs, "frame/slowest_shipped_view"), run_named(runs, "frame/title")
    if slowest and title:
        at_most(f"slowest shipped view ({slowest.get('label', '?')}) / title frame", 2.0,
                milliseconds(slowest) / milliseconds(title), "x")
    worst = run_named(runs, "tick/worst_grid")
    if worst:
        at_most(f"worst-grid tick (0.4 x {WORST_GRID_TICK_BEFORE_MS} ms before)",
                0.4 * WORST_GRID_TICK_BEFORE_MS, milliseconds(worst), " ms")
    typical = run_named(runs, f"tick/{TYPICAL_TICK_STAGE}")
    if typical:
        at_most(f"typical tick, {TYPICAL_TICK_STAGE} (0.5 x {TYPICAL_TICK_BEFORE_US} us before)",
                0.5 * TYPICAL_TICK_BEFORE_US, milliseconds(typical) * 1e3, " us")
    sim = run_named(runs, "sim_command/")
    if sim and "ticks_per_second" in sim:
        at_least("tumbix-sim on the largest stage", 400_000, sim["ticks_per_second"], " ticks/s")
    load = run_named(runs, "stage_load_of_100000/")
    if load:
        at_most("stage load among 100,000 files", 30, milliseconds(load), " ms")
    if "idle_title_core_percent" in startup:
        at_most("idle title", 1,
                startup["idle_title_core_percent"], " % of a core")
    if "startup_to_first_frame_ms" in startup:
        at_most("first frame", FIRST_FRAME_TARGET_MS,
                startup["startup_to_first_frame_ms"], " ms")
    return rows


def print_targets(paths):
    rows = target_rows(*medians(paths))
    print()
    print(f"{'figure with a target':48} {'target':>18} {'measured':>18} {'ratio':>7}  met")
    for figure, target, measured, ratio, met in rows:
        print(f"{figure:48} {target:>18} {measured:>18} {ratio:>7.2f}  {'yes' if met else 'NO'}")


def main():
    print(f"{'benchmark':48} {'figure':>12} {'of 10 ms tick':>14}  counters")
    for path in sys.argv[1:]:
        with open(path) as file:
            data = json.load(file)
        if "benchmarks" not in data:
            for key, value in data.items():
                if key.endswith("_ms"):
                    print(f"{key:48} {human(value * 1e6):>12} {value * 1e6 / TICK_NS:>14.2%}")
                else:
                    print(f"{key:48} {value:>12,}")
            continue
        for run in data["benchmarks"]:
            if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
                continue
            ns = run["real_time"] * UNIT_NS[run["time_unit"]]
            name = run.get("run_name", run["name"])
            if "ticks" in run:  # a whole run of many ticks: the figure is per tick
                ns /= run["ticks"]
                name += " (per tick)"
            print(f"{name:48} {human(ns):>12} {ns / TICK_NS:>14.2%}  {counters(run)}")
    print_targets(sys.argv[1:])


if __name__ == "__main__":
    main()
