"""What each stage is about, as something that can be seen happen in a
solution run's trace (taken with its cells)."""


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


# idea -> (what must be seen, the test over the whole trace)
IDEAS = {
    "walk": ("the ball walks and never switches to jump mode",
             lambda trace: all(line["jumpMode"] == 0 for line in trace)),
    "camera": ("the camera is turned to look along another side",
               lambda trace: any(line["viewQuadrant"] != 1 for line in trace)),
    "jump": ("the ball jumps", lambda trace: any(line["jumpState"] == 2 for line in trace)),
    "red": ("a red block is broken", lambda trace: red_blocks(trace[-1]) < red_blocks(trace[0])),
    "green": ("a green block is pushed",
              lambda trace: any(cell["slideDir"] > 0 for line in trace for cell in line["cells"])),
    "lift": ("the ball rides an elevator up", lambda trace: any(rides_elevator(line) for line in trace)),
    "carry": ("an elevator lifts a loose block", lambda trace: any(lifts_loose_block(line) for line in trace)),
    "fall": ("a block falls",
             lambda trace: any(cell["fallState"] == 1 for line in trace for cell in line["cells"])),
    "goal-falls": ("the goal falls", lambda trace: trace[-1]["goal"][2] != trace[0]["goal"][2]),
}


def missing_ideas(ideas, trace):
    """What the trace fails to show of the given ideas, one text each."""
    missing = []
    for idea in ideas:
        if idea not in IDEAS:
            missing.append(f"unknown idea '{idea}' (known: {', '.join(IDEAS)})")
        elif not IDEAS[idea][1](trace):
            missing.append(f"{idea}: {IDEAS[idea][0]} is never seen")
    return missing
