"""Fails when an #include in src/ points up the layer order, when two
header/source pairs include each other, directly or round a longer loop, or
when a layer's folder sits inside the folder of a lower layer; given tools/
too, checks the tools' folders the same way against their own order.

Each layer may include its own folder and the layers below it, never one
above: data at the bottom, the edges that touch the outside at the top, so a
reader can take the code in from the bottom up.
"""

import pathlib
import re
import sys

LAYERS = [
    "files",        # reading only regular files (no loader waits on a pipe), replacing files durably
    "model",        # the data every system shares, Game, the Platform interface
    "sound",        # playing effects, the gates, the volume
    "render",       # platform-free geometry: camera, ball mesh, goal marker
    "world",        # stage and settings files, the stage search, the game flow
    "physics",      # collision and ball control
    "blocks",       # elevators, sliding and falling blocks
    "app",          # the tick, the input handlers, snapshots of play
    "headless",     # the Platform with a virtual clock, for tools, tests and the solver
    "solver",       # the search over a stage's states of rest
    "script",       # tumbix-sim scripts: parsing them and playing their events into a game
    "gl",           # the GL drawing
    "webgl",        # the WebGL drawing, with shaders that light as the GL drawing does
    "platform",     # window, audio, dialogs
    "web",          # the page: frame loop, keys, storage; shares the desktop's menu dispatch
]

# The tools' folders in tools/, lowest first. A tool includes the headers of
# src/ and of the tools below it; sim, stage and sfx build on no other tool.
TOOL_LAYERS = [
    "sfx",     # the sound effects' synthesiser
    "sim",     # tumbix-sim: the headless runner and its output
    "stage",   # tumbix-stage: stage files as text, and their check
    "soak",    # random and shipped stages played on, through sim's runner
    "solve",   # tumbix-solve: the solver's reports, reading stages as stage does
    "mutate",  # tumbix-mutate: changed stages measured with solve
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(relative):
    return str(pathlib.PurePosixPath(relative).parent)


def unit_of(relative):
    """A header and its source are one unit: render/ball_roll.h and .cpp."""
    return str(pathlib.PurePosixPath(relative).with_suffix(""))


def read_includes(src):
    includes = {}
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            relative = path.relative_to(src).as_posix()
            includes[relative] = INCLUDE.findall(path.read_text())
    return includes


def back_arrows(includes, layers):
    problems = []
    for file, targets in includes.items():
        own = folder_of(file)
        if own not in layers:
            problems.append(f"{file}: folder {own} has no place in the layer order")
            continue
        for target in targets:
            theirs = folder_of(target)
            if theirs in layers and layers.index(theirs) > layers.index(own):
                problems.append(f"{file} includes {target}: {theirs} lies above {own}")
    return problems


def nested_under_lower(layers):
    """A folder inside another reads as part of it: render/gl ranked above
    render would have render seem to include what lies between them."""
    problems = []
    for rank, layer in enumerate(layers):
        for parent in map(str, pathlib.PurePosixPath(layer).parents):
            if parent in layers and layers.index(parent) < rank:
                problems.append(f"folder {layer} lies inside {parent}, a lower layer")
    return problems


def unit_cycles(includes):
    edges = {}
    for file, targets in includes.items():
        unit = unit_of(file)
        edges.setdefault(unit, set()).update(
            unit_of(t) for t in targets if unit_of(t) != unit and t in includes)
    problems = []
    state = {}

    def visit(unit, trail):
        state[unit] = "open"
        for next_unit in sorted(edges.get(unit, ())):
            if state.get(next_unit) == "open":
                loop = trail[trail.index(next_unit):] + [next_unit]
                problems.append("include loop: " + " -> ".join(loop))
            elif next_unit not in state:
                visit(next_unit, trail + [next_unit])
        state[unit] = "done"

    for unit in sorted(edges):
        if unit not in state:
            visit(unit, [unit])
    return problems


def tree_problems(root, layers):
    includes = read_includes(root)
    problems = nested_under_lower(layers) + back_arrows(includes, layers) + unit_cycles(includes)
    return problems, len(includes)


def main():
    """check_layers.py SRC [TOOLS]"""
    problems, files = tree_problems(pathlib.Path(sys.argv[1]), LAYERS)
    if len(sys.argv) > 2:
        tool_problems, tool_files = tree_problems(pathlib.Path(sys.argv[2]), TOOL_LAYERS)
        problems += tool_problems
        files += tool_files
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{files} files, includes point down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
