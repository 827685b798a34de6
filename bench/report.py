#!/usr/bin/env python3
"""Prints the benchmark figures from Google Benchmark's JSON files and the
start-up figures, each timed one with its share of the 10 ms tick."""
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


if __name__ == "__main__":
    main()
