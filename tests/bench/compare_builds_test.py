"""The two-build comparison of scripts/bench: its ratios, and the walk it
counts tumbix-sim's instructions on, which must play in the real runner."""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bench"))
from compare_builds import ratio_lines  # noqa: E402
from instruction_counts import SIM_TICKS, own_game_folder, walk_script  # noqa: E402

BUILD = None


class RatioLines(unittest.TestCase):
    def figure(self, lines, name):
        return next(line.split() for line in lines if line.startswith(name + " "))

    def test_medians_of_the_rounds_and_their_ratio(self):
        lines = ratio_lines([{"tick/a": [3e-3, 1e-3, 2e-3]}, {"tick/a": [4e-3, 8e-3, 5e-3]}], ["A", "B"])
        self.assertEqual(self.figure(lines, "tick/a"), ["tick/a", "2.00", "ms", "5.00", "ms", "0.400"])

    def test_a_figure_of_one_build_is_shown_as_such(self):
        lines = ratio_lines([{"new": [1.0]}, {"old": [1.0]}], ["A", "B"])
        self.assertEqual(self.figure(lines, "new")[-3:], ["(only", "in", "A)"])
        self.assertEqual(self.figure(lines, "old")[-3:], ["(only", "in", "B)"])


class WalkScript(unittest.TestCase):
    def test_moves_the_ball_in_the_runner_to_the_last_tick(self):
        game = os.path.join(BUILD, "game")
        stages = sorted(os.path.join(root, name) for root, _, names in os.walk(os.path.join(game, "STAGE"))
                        for name in names if name.endswith(".dat"))
        with tempfile.TemporaryDirectory() as work:
            script = os.path.join(work, "walk.sim")
            with open(script, "w") as file:
                file.write(walk_script())
            root = own_game_folder(game, os.path.join(work, "game"))
            result = subprocess.run([os.path.join(BUILD, "tools", "sim", "tumbix-sim"), "--root", root, "--open",
                                     stages[0], "--script", script, "--ticks", str(SIM_TICKS), "--trace"],
                                    capture_output=True, text=True, check=True)
        ticks = [json.loads(line) for line in result.stdout.splitlines() if '"final"' not in line]
        self.assertEqual(len(ticks), SIM_TICKS)
        positions = {json.dumps(tick["pos"]) for tick in ticks}
        self.assertGreater(len(positions), 100, "the walk hardly moved the ball")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    options, rest = parser.parse_known_args()
    BUILD = options.build
    unittest.main(argv=[sys.argv[0]] + rest)
