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
HARDEST = {1: 30.0, 2: 44.9, 3: 45.0, 4: 79.9, 5: 80.0, 6: 124.9, 7: 125.0, 8: 199.9, 9: 200.0, 10: 300.0}
STAGES_PER_WORLD = [6, 6, 7, 7, 7, 7, 7, 7, 6, 10]


def campaign():
    rows, number = [], 1
    for world, count in zip(HARDEST, STAGES_PER_WORLD):
        for i in range(count):
            difficulty = HARDEST[world] if i == count - 1 else HARDEST[world] - 10 + i
            rows.append(Row(number=number, stage=f"{world:02d}-w/{number:02d}-s", moves=45, reachable=3000,
                            winnable=2000, losing_share=12.0, stuck=0, stuck_depth=None, ways=3, needs=("jump",),
                            forward_only=world == 1 and i < 2, difficulty=difficulty))
            number += 1
    return rows


def changed(rows, numbers, **fields):
    numbers = numbers if isinstance(numbers, range) else (numbers,)
    return [dataclasses.replace(row, **fields) if row.number in numbers else row for row in rows]


def lowered(rows, world, by):
    """The rows with every stage of the world made easier by the same D."""
    return [dataclasses.replace(row, difficulty=row.difficulty - by) if row.world == world else row for row in rows]


class CampaignRules(unittest.TestCase):
    def test_a_campaign_that_meets_the_rules(self):
        self.assertEqual(campaign_problems(campaign()), [])

    def test_each_broken_rule_is_named(self):
        rows = campaign()
        cases = {
            "too few stages": (rows[1:], ["69 stages"]),
            "too few worlds": ([dataclasses.replace(row, stage="01" + row.stage[2:]) if row.world == 2 else row
                                for row in rows], ["9 worlds"]),
            "a world whose last is not above its first": (changed(rows, 13, difficulty=57.0), ["world 3: the last"]),
            "a world no harder than the one before": (lowered(rows, 4, 40), ["world 4: its hardest"]),
            "the first world after the teaching ones no harder than them": (lowered(rows, 3, 10),
                                                                             ["world 3: its hardest"]),
            "a teaching world too hard": (changed(rows, 6, difficulty=45.0), ["world 1: its hardest"]),
            "a final stage too short": (changed(rows, 58, moves=24), ["24 moves"]),
            "a final stage too small to lose in": (changed(rows, 57, reachable=999, winnable=998),
                                                   ["999 states of rest", "998 winnable"]),
            "a final stage with nothing to lose": (changed(rows, 56, winnable=3000), ["no dead state"]),
            "forward only after world 2": (changed(rows, 20, forward_only=True), ["outside worlds 1-2"]),
            "too many forward only": ([dataclasses.replace(row, forward_only=row.world <= 2) for row in rows],
                                      ["12 stages solved by moving only forward"]),
            "a late stage with few winnable states": (changed(rows, 50, winnable=1499), ["1499 winnable"]),
            "a late stage that hardly loses": (changed(rows, 50, losing_share=9.9), ["9.9% of its winnable"]),
            "an order world that loses only once": (changed(rows, range(28, 34), losing_share=4.9),
                                                    ["world 5: 1 stages"]),
            "a finale no harder than another stage": (changed(rows, 69, difficulty=300.0),
                                                      ["is not harder than 10-w/69-s"]),
            "a finale of slack": (changed(rows, 70, ways=11), ["11 shortest ways"]),
            "a trap six moves from the start": (changed(rows, 3, stuck=1, stuck_depth=6), ["stuck after 6 moves"]),
            "a last world too small": ([row for row in rows if row.number != 62],
                                       ["69 stages", "world 10 has 9 stages"]),
            "a last world's stage too short": (changed(rows, 65, moves=39), ["39 moves, not 40 to 60"]),
            "a last world's stage too long": (changed(rows, 65, moves=61), ["61 moves, not 40 to 60"]),
        }
        for name, (table, expected) in cases.items():
            with self.subTest(name):
                problems = campaign_problems(table)
                self.assertEqual(len(problems), len(expected), problems)
                for part in expected:
                    self.assertTrue(any(part in problem for problem in problems), (part, problems))

    def test_what_the_rules_leave_alone(self):
        cases = {
            "the second teaching world easier than the first": changed(changed(campaign(), 6, difficulty=44.0), 12,
                                                                       difficulty=40.0),
            "the first 55 stages need not be final puzzles": changed(campaign(), 45, moves=3, reachable=5,
                                                                     winnable=5, losing_share=0.0),
            "a trap seven moves from the start": changed(campaign(), 3, stuck=1, stuck_depth=7),
            "a stuck state no move reaches early": changed(campaign(), 3, stuck=4, stuck_depth=None),
        }
        for name, rows in cases.items():
            with self.subTest(name):
                self.assertEqual(campaign_problems(rows), [])


class StageTable(unittest.TestCase):
    def test_reads_back_what_it_writes(self):
        rows = campaign()[:3] + [dataclasses.replace(campaign()[3], needs=(), stuck=2, stuck_depth=9)]
        self.assertEqual(parse_table("intro\n" + render(rows) + "\nmore\n"), rows)


if __name__ == "__main__":
    unittest.main()
