#!/usr/bin/env python3
"""Plays the shipped campaign through the headless runner.

    check_content.py --build DIR --data DIR [--no-search] stage WORLD/NN-name
    check_content.py --build DIR --data DIR campaign
    check_content.py --build DIR --data DIR table

`stage`: in a game folder that holds only that stage, its recorded solution
(after Enter on the title) reaches the goal, and the run shows each idea its
solution declares; its moves, replayed each once everything is at rest,
reach the goal too. tumbix-solve finds no move that never comes to rest,
no way to the goal without any mechanic an idea names, a shortest solution
whose run reaches the goal and shows the ideas, and the figures of the
stage table in data/README.md (not with --no-search). `campaign`: one run from the title through
every stage in order, the ending and back to the title, each stage played
by its own solution. `table`: the stage table lists every shipped stage.
"""

import argparse
import glob
import json
import os
import subprocess
import sys

from stage_ideas import IDEAS, missing_ideas
from stage_table import parse_table, row_of
from stage_runs import (GOAL_SEQUENCE_TICKS, SEARCH_THREADS, TITLE_ENTER, GameFolder, Tools, goal_tick, line_at,
                        read_solution, run_sim)

# Ticks a run goes on after a solution's last event: time for a last ride or
# fall to the goal and for the goal sequence.
AFTER_LAST_EVENT_TICKS = 1000

# Ticks a shortest solution's run may take past its last key for a last
# ride or fall to the goal.
SHORTEST_RUN_EXTRA_TICKS = 1000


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


def check_stage(tools, data, name, search=True):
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
    problems += replay_moves(tools, stage)
    # In a campaign the next stage loads in the goal sequence's last tick.
    last_tick = goal + GOAL_SEQUENCE_TICKS - 1
    if line_at(trace, last_tick)["jumpMode"]:
        problems.append("the solution leaves jump mode on for the next stage")
    if stage.solution.last_tick > last_tick:
        problems.append(f"the solution has keys for tick {stage.solution.last_tick}, after its stage is over")
    return problems + (search_findings(tools, data, stage) if search else [])


def search_findings(tools, data, stage):
    """What tumbix-solve's search of the stage finds wrong."""
    report = solve(tools, stage)
    if "error" in report or not report["solved"]:
        return [f"tumbix-solve finds no solution: {report}"]
    return (solver_findings(stage, report) + shortest_run_findings(tools, stage, report["script"])
            + table_findings(data, stage, report))


def replay_moves(tools, stage):
    """The recorded moves, each played once everything is at rest, end on
    the goal, and the game counts as many moves as they are: the stage's par."""
    if not stage.solution.moves:
        return ["the solution has no '# moves:' line: record it again with tests/content/record_solution.py"]
    replay = subprocess.run([tools.solver, "--json", "--play", " ".join(stage.solution.moves), stage.dat],
                            capture_output=True, text=True)
    if replay.returncode != 0:
        return [f"the moves replayed at rest do not end on the goal: {(replay.stdout + replay.stderr).strip()}"]
    script = json.loads(replay.stdout)["script"]
    last_tick = max(int(line.split()[0]) for line in script.splitlines())
    with GameFolder(tools, [(stage.relative_dat, stage.dat)]) as folder:
        trace = run_sim(tools, folder.path, script, last_tick + SHORTEST_RUN_EXTRA_TICKS, moves=True)
    goal = goal_tick(trace)
    counted = line_at(trace, goal)["moves"] if goal else None
    if counted != len(stage.solution.moves):
        return [f"the game counts {counted} moves for the {len(stage.solution.moves)} moves of the par"]
    return []


def solve(tools, stage):
    search = subprocess.run([tools.solver, "--json", "--needs", *SEARCH_THREADS, stage.dat], capture_output=True,
                            text=True)
    if not search.stdout:
        return {"error": search.stderr.strip()}
    return json.loads(search.stdout)


def solver_findings(stage, report):
    """Soft-locks, a capped search, and ideas the stage can do without."""
    problems = [f"nothing comes to rest after the moves {' '.join(moves)}" for moves in report["noRestMoves"]]
    if report["capped"]:
        problems.append("the search stopped at the state cap")
    for idea in stage.solution.ideas:
        without = IDEAS[idea].without if idea in IDEAS else None
        if without is not None and without not in report["needs"]:
            problems.append(f"{idea}: the stage can be solved without {without}")
    return problems


def shortest_run_findings(tools, stage, script):
    """The shortest solution's script, from the title: it reaches the goal
    and its run shows the ideas."""
    last_tick = max(int(line.split()[0]) for line in script.splitlines())
    with GameFolder(tools, [(stage.relative_dat, stage.dat)]) as folder:
        trace = run_sim(tools, folder.path, script, last_tick + SHORTEST_RUN_EXTRA_TICKS, cells=True)
    goal = goal_tick(trace)
    if goal is None:
        return ["the shortest solution's script does not reach the goal"]
    return [f"shortest solution: {problem}" for problem in missing_ideas(stage.solution.ideas, trace[:goal])]


def table_findings(data, stage, report):
    with open(os.path.join(data, "README.md")) as file:
        rows = {row.stage: row for row in parse_table(file.read())}
    if stage.name not in rows:
        return ["the stage table in data/README.md has no row for the stage: run scripts/stage-table"]
    row = rows[stage.name]
    if row_of(row.number, stage.name, report) != row:
        return [f"the stage table in data/README.md is not current (run scripts/stage-table): it has {row.line()}, "
                f"the solver finds {row_of(row.number, stage.name, report).line()}"]
    return []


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


def check_table(tools, data):
    """The stage table has one row for each shipped stage, in campaign order."""
    with open(os.path.join(data, "README.md")) as file:
        listed = [(row.number, row.stage) for row in parse_table(file.read())]
    shipped = [(number, stage.name) for number, stage in enumerate(campaign_stages(tools, data), 1)]
    if listed != shipped:
        return [f"the stage table in data/README.md lists {listed}, not the shipped {shipped}: run scripts/stage-table"]
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--no-search", action="store_true",
                        help="stage: play the solution and its moves, but leave out tumbix-solve's search")
    parser.add_argument("what", choices=["stage", "campaign", "table"])
    parser.add_argument("name", nargs="?")
    arguments = parser.parse_args()
    tools = Tools.from_build(arguments.build)
    if arguments.what == "stage":
        problems = check_stage(tools, arguments.data, arguments.name, search=not arguments.no_search)
    elif arguments.what == "table":
        problems = check_table(tools, arguments.data)
    else:
        problems = check_campaign(tools, arguments.data)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
