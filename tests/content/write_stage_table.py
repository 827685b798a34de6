#!/usr/bin/env python3
"""Writes the stage table of data/README.md from tumbix-solve's figures.

    write_stage_table.py --build DIR --data DIR [--check]

With --check the README is left alone and the exit status says whether its
table is current (0) or not (1).
"""

import argparse
import glob
import json
import os
import subprocess
import sys

from stage_runs import SEARCH_THREADS, Tools
from stage_table import parse_table, replace_table, row_of


def shipped_stages(data):
    """WORLD/NN-name of every stage, in the order the game plays them."""
    stages = os.path.join(data, "stages")
    return [os.path.relpath(text, stages)[:-len(".txt")] for text in sorted(glob.glob(os.path.join(stages, "*", "*.txt")))]


def measure(tools, data, stages):
    texts = [os.path.join(data, "stages", stage + ".txt") for stage in stages]
    search = subprocess.run([tools.solver, "--json", "--needs", *SEARCH_THREADS] + texts, capture_output=True,
                            text=True)
    reports = [json.loads(line) for line in search.stdout.splitlines()]
    if len(reports) != len(stages):
        raise SystemExit(search.stderr.strip())
    return [row_of(number, stage, report) for number, (stage, report) in enumerate(zip(stages, reports), 1)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()
    readme = os.path.join(arguments.data, "README.md")
    with open(readme) as file:
        text = file.read()
    rows = measure(Tools.from_build(arguments.build), arguments.data, shipped_stages(arguments.data))
    if arguments.check:
        current = parse_table(text) == rows
        print("the stage table is current" if current else "the stage table is not current: run scripts/stage-table")
        return 0 if current else 1
    with open(readme, "w") as file:
        file.write(replace_table(text, rows))
    print(f"wrote the figures of {len(rows)} stages into {readme}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
