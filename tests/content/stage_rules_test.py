#!/usr/bin/env python3
"""The rules on the stages themselves, on stages and solutions of a few
cells and moves: alike rooms, shared routines, and the list of known
shortfalls."""

import sys
import unittest

sys.dont_write_bytecode = True  # no caches beside the sources

import shortfalls
from length_rules import play_minutes, play_time_problems
from rooms import room_problems
from routines import longest_shared_run, routine_problems
from stage_text import read_stage_text
from start_view import start_view_problems


def stage(rows, comment=""):
    """A stage of one layer, 20 cells in a row when given one row."""
    return read_stage_text(f"; {comment}\nsize {len(rows[0])} {len(rows)} 1\nstart 0 0 0\ngoal 0 0 0\nlayer 0\n"
                           + "\n".join(rows) + "\n")


ROOM = "####################"


class StageText(unittest.TestCase):
    def test_reads_the_blocks_and_leaves_the_marks_empty(self):
        text = stage(["S#R", "G*B"], "a room")
        self.assertEqual(text.size, (3, 2, 1))
        self.assertEqual(text.cells, {(1, 0, 0): "#", (2, 0, 0): "R", (0, 1, 0): "G", (2, 1, 0): "B"})
        self.assertEqual(text.comments, "a room")


class Rooms(unittest.TestCase):
    def test_pairs_of_stages(self):
        cases = {
            "the same room": (ROOM, "", True),
            "17 of 20 solid cells the same": ("..." + ROOM[3:], "", True),
            "16 of 20": ("...." + ROOM[4:], "", False),
            "three of 20 cells of another kind": ("GGG" + ROOM[3:], "", True),
            "four of another kind": ("GGGG" + ROOM[4:], "", False),
            "declared a variant": (ROOM, "variant of 01-first", False),
            "declared a variant of another stage": (ROOM, "variant of 03-other", True),
            "another size": (ROOM + "#", "", False),
        }
        for name, (second, comment, alike) in cases.items():
            with self.subTest(name):
                problems = room_problems([("1-w/01-first", stage([ROOM])), ("1-w/02-second", stage([second], comment))])
                self.assertEqual(len(problems), 1 if alike else 0, problems)

    def test_at_most_three_declared_variants(self):
        for variants, problems in ((3, 0), (4, 1)):
            with self.subTest(variants=variants):
                # Each variant has one cell of its own emptied, and declares the first stage.
                stages = [("1-w/01-first", stage([ROOM]))]
                stages += [(f"1-w/0{n}-more", stage([ROOM[:n] + "." + ROOM[n + 1:]], "variant of 01-first"))
                           for n in range(2, 2 + variants)]
                found = [problem for problem in room_problems(stages) if "declared variants" in problem]
                self.assertEqual(len(found), problems)


class Routines(unittest.TestCase):
    def test_longest_shared_run(self):
        cases = {
            "a run in the middle of both": ("w a jw s d d w".split(), "s s a jw s d w".split(), 4),
            "nothing shared": (["w"], ["a"], 0),
            "one move repeated is no routine": (["w"] * 12, ["w"] * 12, 0),
            "a repeated move with another one is": (["w"] * 11 + ["a"], ["s"] + ["w"] * 11 + ["a"], 12),
        }
        for name, (first, second, length) in cases.items():
            with self.subTest(name):
                self.assertEqual(longest_shared_run(first, second)[0], length)

    def test_a_run_of_ten_is_a_routine_and_nine_is_not(self):
        routine = "jd s w d w a s a w w".split()
        for length, problems in ((9, 0), (10, 1)):
            with self.subTest(length=length):
                solutions = [("1-w/01-a", ["w"] + routine[:length]), ("2-j/02-b", routine[:length] + ["s"])]
                self.assertEqual(len(routine_problems(solutions)), problems)


def corridor(rows):
    """A stage of one column along y, 5 layers high: its rows are the
    layers, top first, each cell of a layer one y; S the start."""
    layers = "".join(f"layer {z}\n" + "\n".join(rows[z]) + "\n" for z in range(len(rows)))
    return read_stage_text(f"size 1 {len(rows[0])} {len(rows)}\ngoal 0 0 0\n{layers}")


class StartView(unittest.TestCase):
    def test_blocks_between_the_ball_and_the_camera(self):
        # Layers top first; the camera looks from -y (the first cells) and above.
        cases = {
            "an open floor": (["....", "....", "...S", "####"], False),
            "a wall one block high right in front": (["....", "....", "..#S", "####"], False),
            "a wall two blocks high right in front": (["....", "..#.", "..#S", "####"], True),
            "the same wall a cell further off": (["....", ".#..", ".#.S", "####"], False),
            "a roof over the ball": (["..##", "....", "...S", "####"], True),
            "a wall behind the ball": ([".....", "....#", "...S#", "#####"], False),
        }
        for name, (rows, hidden) in cases.items():
            with self.subTest(name):
                problems = start_view_problems([("1-w/01-a", corridor(rows))])
                self.assertEqual(len(problems), 1 if hidden else 0, problems)


class PlayTime(unittest.TestCase):
    def test_each_stage_counts_its_ticks_and_its_goal_pause(self):
        self.assertAlmostEqual(play_minutes([1000, 2000]), (10 + 20 + 2 * 4) / 60)

    def test_fifteen_minutes_are_enough(self):
        stages = 60
        pause_ticks = 400  # four seconds
        self.assertEqual(play_time_problems([15 * 6000 // stages - pause_ticks] * stages), [])
        self.assertEqual(len(play_time_problems([15 * 6000 // stages - pause_ticks - 1] * stages)), 1)


class Shortfalls(unittest.TestCase):
    def setUp(self):
        self.saved = shortfalls.SHORTFALLS[:]
        shortfalls.SHORTFALLS[:] = ["rooms: 1-w/01-a and 1-w/02-b"]

    def tearDown(self):
        shortfalls.SHORTFALLS[:] = self.saved

    def test_a_listed_problem_is_known_and_another_is_not(self):
        self.assertTrue(shortfalls.known("rooms: 1-w/01-a and 1-w/02-b are one room (90%)"))
        self.assertFalse(shortfalls.known("rooms: 1-w/01-a and 1-w/03-c are one room (90%)"))

    def test_a_listed_problem_that_is_gone_is_stale(self):
        self.assertEqual(shortfalls.stale(["rooms: 1-w/01-a and 1-w/02-b are one room"]), [])
        self.assertEqual(shortfalls.stale([]), ["rooms: 1-w/01-a and 1-w/02-b"])


if __name__ == "__main__":
    unittest.main()
