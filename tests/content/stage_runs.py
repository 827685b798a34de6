"""Plays stages through the headless runner and reads what happened.

Shared by the content tests and by the tool that records a stage's solution.
"""

import json
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass

# The first stage loads when the title takes Enter, just before tick 1.
TITLE_ENTER = "1 down enter\n1 up enter\n"

# Ticks from the goal's capture to the tick that loads the next stage.
GOAL_SEQUENCE_TICKS = 200

# tumbix-solve's threads for a search: the suite runs several at once on a
# shared machine.
SEARCH_THREADS = ["--threads", "4"]


@dataclass(frozen=True)
class Tools:
    stage: str  # tumbix-stage
    sim: str  # tumbix-sim
    solver: str  # tumbix-solve
    game: str  # the built game folder: SYS/tit, SYS/tha, SE/, STAGE/

    @staticmethod
    def from_build(build):
        return Tools(stage=os.path.join(build, "tools", "stage", "tumbix-stage"),
                     sim=os.path.join(build, "tools", "sim", "tumbix-sim"),
                     solver=os.path.join(build, "tools", "solve", "tumbix-solve"),
                     game=os.path.join(build, "game"))


def compile_stage(tools, text_path, dat_path):
    result = subprocess.run([tools.stage, "compile", text_path, dat_path], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(result.stderr.strip())


class GameFolder:
    """A temporary game folder with the built title, ending and sounds and
    the given stage files, each placed at its path below STAGE/."""

    def __init__(self, tools, stages):
        self.path = tempfile.mkdtemp(prefix="tumbix-content-")
        # The built title and ending only: the build's own SYS may hold a
        # settings file, or its temporary while another run saves, that
        # would change how a run starts.
        os.makedirs(os.path.join(self.path, "SYS"))
        for name in ("tit", "tha"):
            shutil.copyfile(os.path.join(tools.game, "SYS", name), os.path.join(self.path, "SYS", name))
        os.symlink(os.path.join(os.path.abspath(tools.game), "SE"), os.path.join(self.path, "SE"))
        for relative, dat in stages:
            target = os.path.join(self.path, "STAGE", relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(dat, target)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        shutil.rmtree(self.path)


class Trace:
    """A run's lines, one per tick, each read from its JSON text only when it
    is looked at: a long run's lines with their cells would take gigabytes
    as Python objects all at once, but are looked at one by one."""

    def __init__(self, texts):
        self._texts = texts

    def __len__(self):
        return len(self._texts)

    def __getitem__(self, index):
        if isinstance(index, slice):
            return Trace(self._texts[index])
        return json.loads(self._texts[index])

    def __iter__(self):
        return (json.loads(text) for text in self._texts)


def run_sim(tools, root, script, ticks, cells=False, moves=False):
    """Runs the script for the given ticks and returns its Trace."""
    with tempfile.NamedTemporaryFile("w", suffix=".sim", delete=False) as file:
        file.write(script)
    try:
        command = [tools.sim, "--root", root, "--script", file.name, "--ticks", str(ticks), "--trace"]
        if cells:
            command.append("--cells")
        if moves:
            command.append("--moves")
        result = subprocess.run(command, capture_output=True, text=True)
    finally:
        os.unlink(file.name)
    if result.returncode != 0:
        raise RuntimeError(result.stderr.strip())
    return Trace([line for line in result.stdout.splitlines() if '"final"' not in line])


@dataclass
class Solution:
    ideas: list  # the mechanics the stage is about
    events: list  # (tick, "down w"), ticks counted from the stage's start
    moves: list = None  # the same play in tumbix-solve's moves, from its '# moves:' line

    @property
    def script(self):
        return self.shifted(0)

    @property
    def last_tick(self):
        return max(tick for tick, _ in self.events)

    def shifted(self, offset):
        return "".join(f"{tick + offset} {event}\n" for tick, event in self.events)


def read_solution(path):
    """A solution script: events, its '# idea:' line naming the ideas and
    its '# moves:' line."""
    ideas, events, moves = [], [], None
    with open(path) as file:
        for line in file:
            text, _, comment = line.partition("#")
            if comment.strip().startswith("idea:"):
                ideas += comment.strip()[len("idea:"):].split()
            if comment.strip().startswith("moves:"):
                moves = comment.strip()[len("moves:"):].split()
            if text.strip():
                tick, event = text.split(None, 1)
                events.append((int(tick), event.strip()))
    return Solution(ideas=ideas, events=events, moves=moves)


def line_at(trace, tick):
    """The trace's line for the state after the given tick."""
    return trace[tick - 1]


def goal_tick(trace):
    """The tick at which the ball was captured by the goal, or None."""
    for line in trace:
        if line["goalTimer"] == 1:
            return line["tick"]
    return None
