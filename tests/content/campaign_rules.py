"""Checks the campaign's rules on the figures of the stage table and on
the stages themselves.

    campaign_rules.py [--enforce] [DATA]

On the table:
- within each world the last stage's D is above the first's;
- each world's hardest D is above the previous world's hardest, from the
  third world on; the first two, teaching worlds stay below 45 instead;
- each of the last 15 stages: at least 25 moves, at least 1,000 reachable
  states of rest and at least one dead state;
- at most 10 stages solved by moving only forward, all in worlds 1-2;
- mistakes that matter and no early traps (mistake_rules.py);
- at least 70 stages in 10 worlds, the last of 10 to 12 stages of 40 to 60
  moves (length_rules.py).

On the stages: no two in one room unless declared a variant (rooms.py), no
routine played in two solutions (routines.py), the ball seen at every start
(start_view.py), and 15 minutes of play with the answers (length_rules.py).

Prints one line per broken rule and exits 1 if there is any. The campaign
does not meet every rule yet (shortfalls.py lists where); with --enforce,
as the content tests run it, it fails only on a broken rule that is not
listed, or on a listed shortfall that is gone (take it off the list).
"""

import argparse
import glob
import os
import sys
from itertools import groupby

sys.dont_write_bytecode = True  # no caches beside the sources

from length_rules import last_world_problems, play_time_problems, size_problems
from mistake_rules import mistake_problems
from rooms import room_problems
from routines import routine_problems
from shortfalls import known, stale
from start_view import start_view_problems
from stage_runs import read_solution
from stage_table import parse_table
from stage_text import read_stage_text

TEACHING_WORLDS = (1, 2)
TEACHING_MOST_D = 45

FINAL_STAGES = 15
FINAL_LEAST_MOVES = 25
FINAL_LEAST_REACHABLE = 1000
FINAL_LEAST_DEAD = 1

MOST_FORWARD_ONLY = 10
FORWARD_ONLY_WORLDS = (1, 2)


def curve_problems(rows):
    problems, previous = [], None  # previous: the world before and its hardest stage
    for world, stages in groupby(rows, key=lambda row: row.world):
        stages = list(stages)
        first, last = stages[0], stages[-1]
        if len(stages) > 1 and last.difficulty <= first.difficulty:
            problems.append(f"curve: world {world}: the last stage {last.stage} (D {last.difficulty}) is not harder "
                            f"than the first {first.stage} (D {first.difficulty})")
        hardest = max(stages, key=lambda row: row.difficulty)
        if world in TEACHING_WORLDS:
            if hardest.difficulty >= TEACHING_MOST_D:
                problems.append(f"curve: world {world}: its hardest stage {hardest.stage} has D {hardest.difficulty}, "
                                f"not below {TEACHING_MOST_D} for a teaching world")
        elif previous and hardest.difficulty <= previous[1].difficulty:
            problems.append(f"curve: world {world}: its hardest stage {hardest.stage} (D {hardest.difficulty}) is not "
                            f"harder than world {previous[0]}'s hardest {previous[1].stage} "
                            f"(D {previous[1].difficulty})")
        previous = (world, hardest)
    return problems


def final_problems(rows):
    problems = []
    for row in rows[-FINAL_STAGES:]:
        if row.moves < FINAL_LEAST_MOVES:
            problems.append(f"final stages: {row.stage}: {row.moves} moves, fewer than {FINAL_LEAST_MOVES}")
        if row.reachable < FINAL_LEAST_REACHABLE:
            problems.append(f"final stages: {row.stage}: {row.reachable} states of rest, fewer than {FINAL_LEAST_REACHABLE}")
        if row.dead < FINAL_LEAST_DEAD:
            problems.append(f"final stages: {row.stage}: no dead state")
    return problems


def forward_problems(rows):
    forward = [row for row in rows if row.forward_only]
    problems = [f"forward: {row.stage}: solved by moving only forward outside worlds 1-2"
                for row in forward if row.world not in FORWARD_ONLY_WORLDS]
    if len(forward) > MOST_FORWARD_ONLY:
        problems.append(f"forward: {len(forward)} stages solved by moving only forward, more than {MOST_FORWARD_ONLY}")
    return problems


def campaign_problems(rows):
    return (size_problems(rows) + curve_problems(rows) + final_problems(rows) + forward_problems(rows)
            + mistake_problems(rows) + last_world_problems(rows))


def stage_problems(data):
    """The rules on the stages' texts and solutions, in campaign order."""
    stages_dir = os.path.join(data, "stages")
    names = sorted(os.path.relpath(text, stages_dir)[:-len(".txt")]
                   for text in glob.glob(os.path.join(stages_dir, "*", "*.txt")))
    texts, solutions = [], []
    for name in names:
        with open(os.path.join(stages_dir, name + ".txt")) as file:
            texts.append((name, read_stage_text(file.read())))
        solutions.append((name, read_solution(os.path.join(stages_dir, name + ".sim"))))
    return (room_problems(texts) + routine_problems([(name, solution.moves or []) for name, solution in solutions])
            + start_view_problems(texts) + play_time_problems([solution.last_tick for _, solution in solutions]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--enforce", action="store_true",
                        help="fail only on broken rules that are not listed as shortfalls, and on stale ones")
    parser.add_argument("data", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "..", "data"))
    arguments = parser.parse_args()
    with open(os.path.join(arguments.data, "README.md")) as file:
        problems = campaign_problems(parse_table(file.read()))
    problems += stage_problems(arguments.data)
    if arguments.enforce:
        failures = [problem for problem in problems if not known(problem)]
        failures += [f"no longer a shortfall, take it off shortfalls.py: {shortfall}"
                     for shortfall in stale(problems)]
    else:
        failures = [problem + (" (a known shortfall)" if known(problem) else "") for problem in problems]
    for failure in failures:
        print(failure)
    if not problems:
        print("the campaign meets its rules")
    elif not failures:
        print(f"the campaign meets its rules but for {len(problems)} known shortfalls")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
