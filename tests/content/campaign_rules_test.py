#!/usr/bin/env python3
"""The campaign rules on small made-up tables: a campaign that meets them,
and for each rule the nearest campaign that breaks it."""

import dataclasses
import sys
import unittest

sys.dont_write_bytecode = True  # no caches beside the sources

from campaign_rules import campaign_problems
from stage_table import Row, parse_table, render

# The hardest D of each world in a campaign that meets the rules, and the
# first stage's, below it.
HARDEST = {1: 30.0, 2: 44.9, 3: 45.0, 4: 79.9, 5: 80.0, 6: 124.9, 7: 125.0, 8: 199.9, 9: 200.0}
STAGES_PER_WORLD = [6, 6, 7, 7, 7, 7, 7, 7, 6]


def campaign():
    rows, number = [], 1
    for world, count in zip(HARDEST, STAGES_PER_WORLD):
        for i in range(count):
            difficulty = HARDEST[world] if i == count - 1 else HARDEST[world] - 10 + i
            rows.append(Row(number=number, stage=f"{world}-w/{number:02d}-s", moves=30, reachable=2000, dead=3,
                            dead_share="0.1%", needs=("jump",), forward_only=world == 1 and i < 2,
                            difficulty=difficulty))
            number += 1
    return rows


def changed(rows, number, **fields):
    return [dataclasses.replace(row, **fields) if row.number == number else row for row in rows]


def lowered(rows, world, by):
    """The rows with every stage of the world made easier by the same D."""
    return [dataclasses.replace(row, difficulty=row.difficulty - by) if row.world == world else row for row in rows]


class CampaignRules(unittest.TestCase):
    def test_a_campaign_that_meets_the_rules(self):
        self.assertEqual(campaign_problems(campaign()), [])

    def test_each_broken_rule_is_named(self):
        rows = campaign()
        cases = {
            "too few stages": (rows[1:], "59 stages"),
            "too few worlds": ([dataclasses.replace(row, stage="9" + row.stage[1:]) if row.world == 8 else row
                                for row in rows], "8 worlds"),
            "a world whose last is not above its first": (changed(rows, 13, difficulty=57.0), "world 3: the last"),
            "a world no harder than the one before": (lowered(rows, 4, 40), "world 4: its hardest"),
            "the first world after the teaching ones no harder than them": (lowered(rows, 3, 10),
                                                                             "world 3: its hardest"),
            "a teaching world too hard": (changed(rows, 6, difficulty=45.0), "world 1: its hardest"),
            "a final stage too short": (changed(rows, 46, moves=24), "24 moves"),
            "a final stage too small": (changed(rows, 60, reachable=999), "999 states of rest"),
            "a final stage with nothing to lose": (changed(rows, 50, dead=0), "no dead state"),
            "forward only after world 2": (changed(rows, 20, forward_only=True), "outside worlds 1-2"),
            "too many forward only": ([dataclasses.replace(row, forward_only=row.world <= 2) for row in rows],
                                      "12 stages solved by moving only forward"),
        }
        for name, (table, problem) in cases.items():
            with self.subTest(name):
                problems = campaign_problems(table)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(problem, problems[0])

    def test_the_second_teaching_world_may_be_easier_than_the_first(self):
        rows = changed(changed(campaign(), 6, difficulty=44.0), 12, difficulty=40.0)
        self.assertEqual(campaign_problems(rows), [])

    def test_the_first_15_stages_need_not_be_final_puzzles(self):
        self.assertEqual(campaign_problems(changed(campaign(), 45, moves=3, reachable=5, dead=0)), [])


class StageTable(unittest.TestCase):
    def test_reads_back_what_it_writes(self):
        rows = campaign()[:3] + [dataclasses.replace(campaign()[3], needs=())]
        self.assertEqual(parse_table("intro\n" + render(rows) + "\nmore\n"), rows)


if __name__ == "__main__":
    unittest.main()
