"""What each stage is about: something that can be seen happen in a
solution run's trace (taken with its cells) and, where the idea is a
mechanic, the mechanic tumbix-solve leaves out (--without) to show that the
stage cannot be finished without it."""

from dataclasses import dataclass


def red_blocks(line):
    return sum(1 for cell in line["cells"] if cell["hitsLeft"] != -1 and not cell["ghost"])


def ball_column(line):
    return tuple(round(v / 2) for v in line["pos"][:2])


def rides_elevator(line):
    """The ball stands over an elevator that is rising."""
    return any(cell["elevator"] and cell["liftDir"] == -1 and (cell["ix"], cell["iy"]) == ball_column(line)
               and line["pos"][2] < cell["centre"][2] for cell in line["cells"])


def lifts_loose_block(line):
    """A loose block above its own cell's height: only an elevator puts it there."""
    return any(cell["falls"] and cell["centre"][2] < 2 * cell["iz"] for cell in line["cells"])


@dataclass(frozen=True)
class Idea:
    seen: str  # what the solution run must show
    shown: object  # the test over the whole trace
    without: str = None  # the solver's --without value, for a mechanic


IDEAS = {
    "walk": Idea("the ball walks and never switches to jump mode",
                 lambda trace: all(line["jumpMode"] == 0 for line in trace)),
    "camera": Idea("the camera is turned to look along another side",
                   lambda trace: any(line["viewQuadrant"] != 1 for line in trace)),
    "jump": Idea("the ball jumps", lambda trace: any(line["jumpState"] == 2 for line in trace), "jump"),
    "red": Idea("a red block is broken", lambda trace: red_blocks(trace[-1]) < red_blocks(trace[0]), "red"),
    "green": Idea("a green block is pushed",
                  lambda trace: any(cell["slideDir"] > 0 for line in trace for cell in line["cells"]), "green"),
    "lift": Idea("the ball rides an elevator up", lambda trace: any(rides_elevator(line) for line in trace), "lift"),
    "carry": Idea("an elevator lifts a loose block", lambda trace: any(lifts_loose_block(line) for line in trace),
                  "lift"),
    "fall": Idea("a block falls",
                 lambda trace: any(cell["fallState"] == 1 for line in trace for cell in line["cells"]), "fall"),
    "goal-falls": Idea("the goal falls", lambda trace: trace[-1]["goal"][2] != trace[0]["goal"][2], "fall"),
}


def missing_ideas(ideas, trace):
    """What the trace fails to show of the given ideas, one text each."""
    missing = []
    for idea in ideas:
        if idea not in IDEAS:
            missing.append(f"unknown idea '{idea}' (known: {', '.join(IDEAS)})")
        elif not IDEAS[idea].shown(trace):
            missing.append(f"{idea}: {IDEAS[idea].seen} is never seen")
    return missing
