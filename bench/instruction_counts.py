"""Instruction counts of fixed pieces of work in two builds, under valgrind's
callgrind: tumbix-sim walking the ball about the last shipped stage,
tumbix-solve on one thread on a stage of a few thousand states, and one frame
of the title, of the densest view and of the slowest shipped view. Both
builds get the same input, taken from the first build's game folder."""
import concurrent.futures
import glob
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

SIM_TICKS = 20_000
SOLVE_STAGE = "32-star-shaft"
FRAME_SCENES = ["title", "densest_17x17x17", "slowest_shipped_view"]
# Seconds of frames Google Benchmark is asked for under callgrind: enough
# for a dozen frames after the first, which compiles Mesa's code.
FRAME_MIN_TIME = "10"


def walk_script():
    """Each key of the walk held for half a second, then let go, in turn."""
    lines = []
    for start in range(1, SIM_TICKS, 100):
        key = "wasd"[(start // 100) % 4]
        lines += [f"{start} down {key}", f"{start + 50} up {key}"]
    return "\n".join(lines) + "\n"


def own_game_folder(game, folder):
    """A game folder for one run of tumbix-sim, which saves its settings in
    the folder it plays in: the built title and ending, but not the build's
    own folder, which a player's game and the other runs read."""
    os.makedirs(os.path.join(folder, "SYS"))
    for name in ("tit", "tha"):
        shutil.copyfile(os.path.join(game, "SYS", name), os.path.join(folder, "SYS", name))
    return folder


def collected(command):
    """The instructions callgrind counts over the whole command; none when
    the command fails, since a failed run's count measures nothing."""
    result = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                             "--error-exitcode=0"] + command, capture_output=True, text=True)
    found = re.search(r"Collected : ([0-9]+)", result.stderr)
    if result.returncode != 0 or not found:
        print(f"instruction count failed: {' '.join(command)}\n{result.stderr[-2000:]}", file=sys.stderr)
        return None
    return int(found.group(1))


def frame_instructions(build, scene):
    """The median instructions of one frame of the scene, after the first."""
    env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_DRIVER="llvmpipe", LP_NUM_THREADS="0")
    with tempfile.TemporaryDirectory() as out:
        subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "valgrind", "--tool=callgrind",
                        "--dump-after=onDisplay*", f"--callgrind-out-file={out}/frame",
                        f"{build}/bench/tumbix_frame_bench", f"--benchmark_filter=frame/{scene}$",
                        f"--benchmark_min_time={FRAME_MIN_TIME}"],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        parts = sorted((int(name.rsplit(".", 1)[1]), name) for name in os.listdir(out) if name[-1].isdigit())
        frames = []
        for _, name in parts[2:]:
            with open(os.path.join(out, name)) as dump:
                total = re.search(r"^(?:totals|summary): ([0-9]+)", dump.read(), re.MULTILINE)
            if total:
                frames.append(int(total.group(1)))
    return int(statistics.median(frames)) if frames else None


def listed_scenes(build):
    env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_DRIVER="llvmpipe")
    result = subprocess.run(["xvfb-run", "-a", f"{build}/bench/tumbix_frame_bench", "--benchmark_list_tests"],
                            capture_output=True, text=True, env=env)
    return {line.removeprefix("frame/") for line in result.stdout.split()}


def command_rows(builds, work):
    game = os.path.join(builds[0], "game")
    stages = sorted(glob.glob(os.path.join(game, "STAGE", "*", "*.dat")))
    script = os.path.join(work, "walk.sim")
    with open(script, "w") as file:
        file.write(walk_script())
    commands = {}
    if stages:
        roots = {build: own_game_folder(game, os.path.join(work, f"game-{index}")) for index, build in enumerate(builds)}
        commands[f"tumbix-sim, {SIM_TICKS:,} ticks on {os.path.basename(stages[-1])}"] = lambda build: [
            f"{build}/tools/sim/tumbix-sim", "--root", roots[build], "--open", stages[-1], "--script", script,
            "--ticks", str(SIM_TICKS)]
    solve = [stage for stage in stages if os.path.basename(stage) == f"{SOLVE_STAGE}.dat"]
    if solve:
        commands[f"tumbix-solve --threads 1 {SOLVE_STAGE}"] = lambda build: [
            f"{build}/tools/solve/tumbix-solve", "--threads", "1", solve[0]]
    with concurrent.futures.ThreadPoolExecutor() as pool:
        counts = {name: [pool.submit(collected, command(build)) for build in builds]
                  for name, command in commands.items()}
        return [(name, *(future.result() for future in futures)) for name, futures in counts.items()]


def instruction_rows(builds):
    """(work, count in A, count in B) for each piece of work; None without valgrind."""
    if shutil.which("valgrind") is None:
        return None
    with tempfile.TemporaryDirectory() as work:
        rows = command_rows(builds, work)
    common = set.intersection(*(listed_scenes(build) for build in builds))
    for scene in FRAME_SCENES:
        if scene in common:
            rows.append((f"one frame of {scene}", *(frame_instructions(build, scene) for build in builds)))
    return rows
