#!/usr/bin/env python3
"""The recorder on a stage of a few cells: its moves, and a script whose
keys go in at the moment everything has come to rest, as tumbix-solve's
moves do.

    record_solution_test.py --build DIR
"""

import argparse
import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no caches beside the sources

from record_solution import expand, main as record
from stage_runs import TITLE_ENTER, GameFolder, Tools, compile_stage, goal_tick, read_solution, run_sim

# A floor of 3 by 4 with a green block in the way: walk, push it aside, walk
# on and jump onto the goal.
CORRIDOR = """size 3 4 3
start 0 0 1
goal 0 3 1

layer 0
...
...
...
...

layer 1
...
.G.
...
...

layer 2
###
###
###
###
"""

# The moves that solve it, as given to the recorder, and as written.
GIVEN = ["w", "pa", "w2", "jd"]
WRITTEN = ["w", "a", "w", "w", "jd"]

# Ticks everything stays still before tumbix-solve lets the next move in.
REST_TICKS = 3


def at_rest(line, before):
    """The ball and every block still at this tick, the ball where it was
    the tick before."""
    vx, vy, vz = line["vel"]
    return (not (line["moveDir"] or line["moving"] or line["keyReleased"] or line["jumpState"])
            and abs(vx) <= 0.002 and abs(vy) <= 0.002 and abs(vz) <= 0.02 and line["pos"] == before["pos"]
            and all(cell["slideDir"] <= 0 and cell["fallState"] != 1 and cell["liftDir"] == 0
                    for cell in line["cells"]))


def still_ticks(trace, tick):
    """How many ticks up to this one everything has been at rest."""
    count = 0
    while tick - count >= 2 and at_rest(trace[tick - count - 1], trace[tick - count - 2]):
        count += 1
    return count


def first_keys(events):
    """The ticks at which a move starts: its first key down (the mode key
    before a jump's walk key counts for both)."""
    ticks = []
    for tick, event in events:
        if event.startswith("down") and (not ticks or ticks[-1] != tick):
            ticks.append(tick)
    return ticks


class Recorder(unittest.TestCase):
    def test_moves_are_one_cell_each(self):
        cases = {"w": ["w"], "a3": ["a", "a", "a"], "pd": ["d"], "js": ["js"]}
        for move, moves in cases.items():
            with self.subTest(move):
                self.assertEqual(expand(move), moves)
        for move in ["turn+3", "tilt-1", "reset", "wait20", "jw2", "pjw", "x", "w0x"]:
            with self.subTest(move), self.assertRaises(SystemExit):
                expand(move)

    def test_each_move_goes_in_once_everything_is_at_rest(self):
        stage = os.path.join(FOLDER, "01-corridor.txt")
        self.record(stage, GIVEN)
        solution = read_solution(os.path.join(FOLDER, "01-corridor.sim"))
        self.assertEqual((solution.ideas, solution.moves), (["green", "jump"], WRITTEN))
        with GameFolder(TOOLS, []) as folder:
            dat = os.path.join(folder.path, "STAGE", "1-test", "01-corridor.dat")
            os.makedirs(os.path.dirname(dat))
            compile_stage(TOOLS, stage, dat)
            trace = run_sim(TOOLS, folder.path, TITLE_ENTER + solution.script, solution.last_tick + 300, cells=True)
        self.assertIsNotNone(goal_tick(trace))
        starts = first_keys(solution.events)
        self.assertEqual(len(starts), len(WRITTEN) + 1)  # and jump mode off after the goal
        for tick in starts[:-1]:
            with self.subTest(tick=tick):
                self.assertGreaterEqual(still_ticks(trace, tick - 1), REST_TICKS)
                self.assertLess(still_ticks(trace, tick - 2), REST_TICKS)

    def test_moves_that_miss_the_goal_write_nothing(self):
        stage = os.path.join(FOLDER, "02-short.txt")
        with self.assertRaises(SystemExit) as raised:
            self.record(stage, ["w", "pa"])
        self.assertIn("do not end on the goal", str(raised.exception))
        self.assertFalse(os.path.exists(os.path.join(FOLDER, "02-short.sim")))

    @staticmethod
    def record(stage, moves):
        with open(stage, "w") as file:
            file.write(CORRIDOR)
        record(["--build", BUILD, "--idea", "green", "--idea", "jump", stage] + moves)

if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    known, rest = parser.parse_known_args()
    BUILD, TOOLS = known.build, Tools.from_build(known.build)
    FOLDER = tempfile.mkdtemp(prefix="tumbix-record-")
    try:
        unittest.main(argv=[sys.argv[0]] + rest)
    finally:
        shutil.rmtree(FOLDER)
