#!/usr/bin/env python3
"""The ideas' tests on small traces: each one sees its idea, and misses the
near thing that is not it."""

import sys
import unittest

sys.dont_write_bytecode = True  # no caches beside the sources

from stage_ideas import missing_ideas


def cell(**fields):
    record = {"ix": 1, "iy": 1, "iz": 2, "centre": [2, 2, 4], "occupied": 1, "hitsLeft": -1, "falls": 0,
              "pushable": 0, "elevator": 0, "ghost": 0, "slideDir": -1, "fallState": -1, "liftDir": 0}
    record.update(fields)
    return record


def line(cells=(), **fields):
    record = {"jumpMode": 0, "viewQuadrant": 1, "jumpState": 0, "pos": [2, 2, 2.5], "goal": [8, 8, 2],
              "cells": list(cells)}
    record.update(fields)
    return record


RED = {"hitsLeft": 2, "falls": 1}
ELEVATOR = {"elevator": 1, "iz": 2, "centre": [2, 2, 3.9]}

# idea -> (a trace that shows it, a trace of the near thing that does not)
CASES = {
    "walk": ([line(), line()], [line(), line(jumpMode=1)]),
    "camera": ([line(), line(viewQuadrant=2)], [line(), line()]),
    "jump": ([line(jumpState=1), line(jumpState=2)], [line(jumpState=1), line(jumpState=0)]),
    "red": ([line([cell(**RED)]), line()], [line([cell(**RED)]), line([cell(**dict(RED, hitsLeft=1))])]),
    "green": ([line([cell(pushable=1, falls=1)]), line([cell(pushable=1, falls=1, slideDir=3)])],
              [line([cell(pushable=1, falls=1)]), line([cell(pushable=1, falls=1, fallState=1)])]),
    "lift": ([line([cell(**ELEVATOR, liftDir=-1)])],
             [line([cell(**ELEVATOR, liftDir=1)]), line([cell(**dict(ELEVATOR, ix=3), liftDir=-1)])]),
    "carry": ([line([cell(falls=1, centre=[2, 2, 3.5])])], [line([cell(falls=1, centre=[2, 2, 4.5])])]),
    "fall": ([line([cell(falls=1, fallState=1)])], [line([cell(falls=1)])]),
    "goal-falls": ([line(), line(goal=[8, 8, 2.1])], [line(), line(pos=[8, 8, 2])]),
}


class IdeasTest(unittest.TestCase):
    def test_each_idea_is_seen_in_its_trace(self):
        for idea, (shown, _) in CASES.items():
            with self.subTest(idea=idea):
                self.assertEqual(missing_ideas([idea], shown), [])

    def test_each_idea_is_missed_in_the_near_trace(self):
        for idea, (_, near) in CASES.items():
            with self.subTest(idea=idea):
                self.assertEqual(len(missing_ideas([idea], near)), 1)

    def test_an_unknown_idea_is_named(self):
        self.assertIn("'jumping'", missing_ideas(["jumping"], [line()])[0])


if __name__ == "__main__":
    unittest.main()
