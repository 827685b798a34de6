#!/usr/bin/env python3
"""Plays the shipped campaign through the headless runner.

    check_content.py --build DIR --data DIR stage WORLD/NN-name
    check_content.py --build DIR --data DIR campaign

`stage`: in a game folder that holds only that stage, its recorded solution
(after Enter on the title) reaches the goal, and the run shows each idea its
solution declares; for an idea that is a mechanic, a search over the stage
built without it finds no way to the goal. `campaign`: one run from the
title through every stage in order, the ending and back to the title, each
stage played by its own solution.
"""

import argparse
import glob
import os
import subprocess
import sys

from stage_ideas import IDEAS, missing_ideas
from stage_runs import (GOAL_SEQUENCE_TICKS, TITLE_ENTER, GameFolder, Tools, goal_tick, line_at, read_solution,
                        run_sim)

# Ticks a run goes on after a solution's last event: time for a last ride or
# fall to the goal and for the goal sequence.
AFTER_LAST_EVENT_TICKS = 1000

# States of rest a search may try before it counts as too large to decide.
SEARCH_STATES = 20000

SOLVER_NO_SOLUTION = 1


class Stage:
    def __init__(self, tools, data, name):
        self.name = name  # WORLD/NN-name
        self.dat = os.path.join(tools.game, "STAGE", name + ".dat")
        self.solution = read_solution(os.path.join(data, "stages", name + ".sim"))

    @property
    def relative_dat(self):
        return self.name + ".dat"

    def play_alone(self, tools, ticks=None, cells=False):
        """The solution's run in a game folder that holds only this stage."""
        ticks = ticks or self.solution.last_tick + AFTER_LAST_EVENT_TICKS
        with GameFolder(tools, [(self.relative_dat, self.dat)]) as folder:
            return run_sim(tools, folder.path, TITLE_ENTER + self.solution.script, ticks, cells)


def campaign_stages(tools, data):
    texts = sorted(glob.glob(os.path.join(data, "stages", "*", "*.txt")))
    return [Stage(tools, data, os.path.relpath(text, os.path.join(data, "stages"))[:-len(".txt")])
            for text in texts]


def check_stage(tools, data, name):
    stage = Stage(tools, data, name)
    trace = stage.play_alone(tools)
    problems = [f"message shown at tick {line['tick']}: {line['messages']}" for line in trace if line["messages"]]
    goal = goal_tick(trace)
    if goal is None:
        return problems + ["the solution does not reach the goal"]
    captured = line_at(trace, goal)
    if captured["state"] != "Stage" or "Goal" not in captured["sounds"]:
        problems.append(f"the goal at tick {goal} is not the stage's goal with its sound: {captured}")
    if not stage.solution.ideas:
        problems.append("the solution declares no idea")
    # The cells only up to the goal: past the goal sequence the title follows.
    problems += missing_ideas(stage.solution.ideas, stage.play_alone(tools, goal, cells=True))
    problems += ways_round(tools, stage)
    # In a campaign the next stage loads in the goal sequence's last tick.
    last_tick = goal + GOAL_SEQUENCE_TICKS - 1
    if line_at(trace, last_tick)["jumpMode"]:
        problems.append("the solution leaves jump mode on for the next stage")
    if stage.solution.last_tick > last_tick:
        problems.append(f"the solution has keys for tick {stage.solution.last_tick}, after its stage is over")
    return problems


def ways_round(tools, stage):
    """For each mechanic the stage is about: a way to the goal without it."""
    problems = []
    for idea in stage.solution.ideas:
        without = IDEAS[idea].without if idea in IDEAS else None
        if without is None:
            continue
        search = subprocess.run([tools.solver, stage.dat, "--without", without, "--max-states", str(SEARCH_STATES)],
                                capture_output=True, text=True)
        if search.returncode != SOLVER_NO_SOLUTION:
            problems.append(f"{idea}: without {without}: {(search.stdout + search.stderr).strip()}")
    return problems


def state_sequence(trace):
    """The run as its distinct steps: (state, stage number while playing)."""
    steps = []
    for line in trace:
        step = (line["state"], line["currentStage"] if line["state"] == "Stage" else None)
        if not steps or steps[-1] != step:
            steps.append(step)
    return steps


def check_campaign(tools, data):
    stages = campaign_stages(tools, data)
    script, offset, captures = TITLE_ENTER, 0, []
    for stage in stages:
        goal = goal_tick(stage.play_alone(tools))
        if goal is None:
            return [f"{stage.name}: its solution does not reach the goal on its own"]
        script += stage.solution.shifted(offset)
        captures.append(offset + goal)
        offset += goal + GOAL_SEQUENCE_TICKS
    with GameFolder(tools, [(stage.relative_dat, stage.dat) for stage in stages]) as folder:
        trace = run_sim(tools, folder.path, script, offset + 2)

    problems = []
    for stage, number, tick in zip(stages, range(1, len(stages) + 1), captures):
        line = line_at(trace, tick)
        if (line["state"], line["currentStage"], line["goalTimer"]) != ("Stage", number, 1):
            problems.append(f"{stage.name}: not captured by the goal at tick {tick} as stage {number}")
    expected = [("Stage", number) for number in range(1, len(stages) + 1)] + [("Ending", None), ("Title", None)]
    if state_sequence(trace) != expected:
        problems.append(f"the run goes {state_sequence(trace)}, not {expected}")
    last = trace[-1]
    if (last["currentStage"], last["savedStage"]) != (1, len(stages)):
        problems.append(f"back on the title, stage {last['currentStage']} is next and {last['savedStage']} saved")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("what", choices=["stage", "campaign"])
    parser.add_argument("name", nargs="?")
    arguments = parser.parse_args()
    tools = Tools.from_build(arguments.build)
    if arguments.what == "stage":
        problems = check_stage(tools, arguments.data, arguments.name)
    else:
        problems = check_campaign(tools, arguments.data)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
