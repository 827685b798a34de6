#!/usr/bin/env python3
"""Records a stage's solution script from a list of moves.

    record_solution.py [--build DIR] [--idea IDEA]... STAGE.txt MOVE ...

tumbix-solve plays the moves on the real core, each once the ball and every
block have come to rest, and gives the keys of that play as a tumbix-sim
script, so the script holds no guessed timings. It is written beside the
stage, with the stage's name and the suffix .sim: an '# idea:' line, a
'# moves:' line with the moves one cell each, and the events.

Moves, as keys in the starting camera's view:
  w a s d, optionally with a count (w3)  walk that many cells (default 1); a
                                         walk into a green block pushes it
                                         and follows it, a walk into a red
                                         block knocks on it
  pw pa ps pd                            the same as w a s d: a walk into the
                                         block next to the ball
  jw ja js jd                            jump one cell

Camera moves cannot be recorded: tumbix-solve plays every move in the
starting camera's view. For a stage about the camera, record its moves
without them and add the camera's keys ('special right', ...) to the script
by hand, turning each walk key for the view it is pressed in.

The script ends in walk mode, so that the next stage of a campaign starts
as it would on its own.
"""

import argparse
import json
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no caches beside the sources

from stage_runs import TITLE_ENTER, Tools


def expand(move):
    """One recorder move as tumbix-solve's moves, one cell each."""
    step = re.fullmatch(r"(j|p?)([wasd])(\d*)", move)
    if not step or (step.group(1) and step.group(3)):
        raise SystemExit(f"not a move: {move} (see --help; camera moves cannot be recorded)")
    jump, key, count = step.group(1) == "j", step.group(2), int(step.group(3) or 1)
    return [("j" if jump else "") + key] * count


def play(tools, stage, moves):
    """The tumbix-sim events of the moves played at rest, ticks counted
    from the first tick after the title's Enter."""
    replay = subprocess.run([tools.solver, "--json", "--play", " ".join(moves), stage],
                            capture_output=True, text=True)
    if not replay.stdout:
        raise SystemExit(replay.stderr.strip())
    report = json.loads(replay.stdout)
    if not report["solved"]:
        raise SystemExit(f"the moves do not end on the goal: each move ends {' '.join(report['ends'])}")
    script = report["script"]
    # The solver's script starts on the title; a solution starts after it.
    if not script.startswith(TITLE_ENTER):
        raise SystemExit(f"tumbix-solve's script does not start with the title's Enter: {script[:40]!r}")
    return script[len(TITLE_ENTER):]


def solution_text(name, ideas, moves, events):
    return (f"# The solution of {name}, recorded by tests/content/record_solution.py.\n"
            f"# idea: {' '.join(ideas)}\n"
            f"# moves: {' '.join(moves)}\n" + events)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--idea", action="append", default=[], help="an idea the stage is about (repeatable)")
    parser.add_argument("stage", help="the stage's text")
    parser.add_argument("moves", nargs="+", help="the moves, as listed above")
    arguments = parser.parse_args(argv)

    moves = [one for move in arguments.moves for one in expand(move)]
    events = play(Tools.from_build(arguments.build), arguments.stage, moves)
    name = os.path.splitext(os.path.basename(arguments.stage))[0]
    with open(os.path.splitext(arguments.stage)[0] + ".sim", "w") as file:
        file.write(solution_text(name, arguments.idea, moves, events))
    print(f"{name}: {len(moves)} moves, keys up to tick {events.splitlines()[-1].split()[0]}", file=sys.stderr)


if __name__ == "__main__":
    main()
