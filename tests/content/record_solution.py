#!/usr/bin/env python3
"""Records a stage's solution script from a list of moves.

    record_solution.py [--build DIR] [--idea IDEA]... STAGE.txt MOVE ...

Each move is played through the headless runner and the next one starts as
soon as the ball and every block have come to rest, so the script holds no
guessed timings. The script is written beside the stage, with the stage's
name and the suffix .sim; each move's events follow a comment naming it.

Moves:
  w a s d, optionally with a count (w3)  walk that many cells (default 1)
  pw pa ps pd                            walk into the block next to the ball
                                         (a push, or a knock on a red block)
  jw ja js jd                            jump one cell (jump mode is switched on first)
  turn+N turn-N                          turn the camera N steps right or left
  tilt+N tilt-N                          tilt the camera N steps up or down
  reset                                  the camera back to its starting view
  waitN                                  let N ticks pass

The script ends in walk mode with the starting camera, so that the next
stage of a campaign starts as it would on its own.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # no caches beside the sources

from stage_runs import TITLE_ENTER, GameFolder, Tools, compile_stage, goal_tick, run_sim

# A walk key is let go once the ball is this far into the last cell of the
# walk (in world units from that cell's middle), from where it goes on to the
# cell's centre by itself.
WALK_RELEASE_DEPTH = 0.4

# Ticks a push holds its key: long enough to reach and strike the block next
# to the ball, short enough not to follow a pushed block into a second push.
PUSH_HOLD = 8

# The axis and sign of each walking direction (moveDir 1..4).
WALK_AXES = {1: (1, 1), 2: (1, -1), 3: (0, -1), 4: (0, 1)}


# Ticks the ball and the blocks must stay at rest before the next move.
REST_TICKS = 3

# How long one move may take before the recorder gives up.
MOVE_TIMEOUT_TICKS = 3000

# The key that turns or tilts the camera one step, by the move's sign.
CAMERA_KEYS = {("turn", "+"): "right", ("turn", "-"): "left", ("tilt", "+"): "up", ("tilt", "-"): "down"}


def at_rest(line):
    if line["moveDir"] or line["moving"] or line["keyReleased"] or line["jumpState"]:
        return False
    vx, vy, vz = line["vel"]
    # A ball at rest keeps a small bounce on the floor, and after leaning on
    # a block a horizontal drift that dies away.
    if abs(vx) > 0.002 or abs(vy) > 0.002 or abs(vz) > 0.02:
        return False
    return all(cell["slideDir"] <= 0 and cell["fallState"] != 1 and cell["liftDir"] == 0
               for cell in line["cells"])


def rest_tick(trace, after):
    """The first tick after `after` from which everything stays at rest."""
    for i in range(len(trace) - REST_TICKS):
        window = trace[i:i + REST_TICKS]
        if window[0]["tick"] > after and all(at_rest(line) for line in window) \
                and all(line["pos"] == window[0]["pos"] for line in window):
            return window[-1]["tick"]
    return None


class Recorder:
    def __init__(self, tools, root):
        self.tools, self.root = tools, root
        self.groups = []  # (move, [(tick, event)])
        self.tick = 1
        self.jump_mode = False
        self.camera_moved = False
        self.goal = None

    def events(self):
        return [event for _, group in self.groups for event in group]

    def script(self):
        return TITLE_ENTER + "".join(f"{tick} {event}\n" for tick, event in self.events())

    def settle(self):
        """Waits for the ball to come to rest on the stage's start."""
        trace = run_sim(self.tools, self.root, self.script(), MOVE_TIMEOUT_TICKS, cells=True)
        rest = rest_tick(trace, 0)
        if rest is None:
            raise SystemExit("the ball does not come to rest at the start")
        self.tick = rest + 1

    def play(self, move):
        if self.goal is not None:
            raise SystemExit(f"the goal was reached before the move {move}")
        group, last = self.events_for(move)
        self.groups.append((move, group))
        trace = run_sim(self.tools, self.root, self.script(), last + MOVE_TIMEOUT_TICKS, cells=True)
        self.goal = goal_tick(trace)
        if self.goal is not None:
            return f"{move}: goal at tick {self.goal}"
        rest = rest_tick(trace, last)
        if rest is None:
            raise SystemExit(f"{move}: nothing comes to rest within {MOVE_TIMEOUT_TICKS} ticks")
        self.tick = rest + 1
        line = trace[rest - 1]
        return f"{move}: at rest from tick {rest}, ball at {[round(v, 2) for v in line['pos']]}"

    def events_for(self, move):
        """The move's events from the current tick, and the tick of its last."""
        walk = re.fullmatch(r"([wasd])(\d*)", move)
        step = re.fullmatch(r"([jp])([wasd])", move)  # a jump or a push
        camera = re.fullmatch(r"(turn|tilt)([+-])(\d+)", move)
        wait = re.fullmatch(r"wait(\d+)", move)
        if walk:
            return self.key_events(walk.group(1), False, lambda group, t: self.walk_release(
                group, t, walk.group(1), int(walk.group(2) or 1)))
        if step:
            jumping = step.group(1) == "j"
            return self.key_events(step.group(2), jumping, lambda group, t: t + (1 if jumping else PUSH_HOLD))
        if camera:
            special = CAMERA_KEYS[(camera.group(1), camera.group(2))]
            group = [(self.tick + i, f"special {special}") for i in range(int(camera.group(3)))]
            self.camera_moved = True
            return group, group[-1][0]
        if move == "reset":
            self.camera_moved = False
            return [(self.tick, "down space"), (self.tick, "up space")], self.tick
        if wait:
            return [], self.tick + int(wait.group(1))
        raise SystemExit(f"not a move: {move}")

    def key_events(self, key, jumping, release_tick):
        """A walk key pressed and let go, in jump mode or not, switching the
        mode first where it differs."""
        t, group = self.tick, []
        if jumping != self.jump_mode:
            group += [(t, "down x"), (t, "up x")]
            self.jump_mode = jumping
            t += 5
        release = release_tick(group, t)
        group += [(t, f"down {key}"), (release, f"up {key}")]
        return group, release

    def walk_release(self, group, press, key, cells):
        """The tick before which to let go of a walk key pressed at `press`:
        when the ball is deep enough into its last cell, or when the walk has
        ended by itself (off an edge) or makes no headway (against a wall)."""
        script = self.script() + "".join(f"{tick} {event}\n" for tick, event in group)
        script += f"{press} down {key}\n"
        limit = press + 20 * cells + 10
        trace = run_sim(self.tools, self.root, script, limit)
        start = trace[press - 2]["pos"]
        for line in trace[press - 1:]:
            axis, sign = WALK_AXES[line["moveDir"]] if line["moveDir"] else (0, 0)
            headway = sign * (line["pos"][axis] - start[axis])
            if headway >= 2 * cells - 1 + WALK_RELEASE_DEPTH or not line["moving"]:
                return line["tick"] + 1
        return limit

    def finish(self):
        """After the goal: back to walk mode and the starting camera."""
        if self.goal is None:
            raise SystemExit("the moves do not reach the goal")
        t = self.goal + 1
        group = []
        if self.jump_mode:
            group += [(t, "down x"), (t, "up x")]
        if self.camera_moved:
            group += [(t, "down space"), (t, "up space")]
        if group:
            self.groups.append(("back to walk mode and the starting camera", group))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--idea", action="append", default=[], help="an idea the stage is about (repeatable)")
    parser.add_argument("stage", help="the stage's text")
    parser.add_argument("moves", nargs="+", help="the moves, as listed above")
    arguments = parser.parse_args()

    tools = Tools.from_build(arguments.build)
    name = os.path.splitext(os.path.basename(arguments.stage))[0]
    with GameFolder(tools, []) as folder:
        dat = os.path.join(folder.path, "STAGE", name + ".dat")
        os.makedirs(os.path.dirname(dat))
        compile_stage(tools, arguments.stage, dat)
        recorder = Recorder(tools, folder.path)
        recorder.settle()
        for move in arguments.moves:
            print(recorder.play(move), file=sys.stderr)
        recorder.finish()

    lines = [f"# The solution of {name}, recorded by tests/content/record_solution.py from the moves below.",
             f"# idea: {' '.join(arguments.idea)}"]
    for move, group in recorder.groups:
        lines.append(f"# {move}")
        lines += [f"{tick} {event}" for tick, event in group]
    with open(os.path.splitext(arguments.stage)[0] + ".sim", "w") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
