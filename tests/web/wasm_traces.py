"""Plays every shipped solution through the native runner and through the
web build's runner under node, and fails unless each pair of traces is the
same byte for byte. The stages are whatever data/stages holds.

usage: wasm_traces.py NATIVE_SIM WASM_SIM_JS STAGE_TOOL GAME_DIR DATA_DIR
"""

import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

# Enter on the title's start entry, then the solution's own keys.
OPENING = "1 down enter\n1 up enter\n"
# Ticks after the last key: the goal pause and the ending's wait fit in.
TAIL_TICKS = 1000


def solution_lines(sim_file):
    return [line for line in sim_file.read_text().splitlines() if line.strip() and not line.startswith("#")]


def lay_out_folder(folder, game_dir, stage_tool, text, relative):
    (folder / "SYS").mkdir(parents=True)
    for name in ("tit", "tha"):
        shutil.copyfile(game_dir / "SYS" / name, folder / "SYS" / name)
    os.symlink(game_dir / "SE", folder / "SE")
    stage = folder / "STAGE" / relative.with_suffix(".dat")
    stage.parent.mkdir(parents=True)
    subprocess.run([str(stage_tool), "compile", str(text), str(stage)], check=True, stdout=subprocess.DEVNULL)


def trace(command, folder, script, ticks):
    arguments = ["--root", str(folder), "--script", str(script), "--ticks", str(ticks), "--trace", "--cells"]
    return subprocess.run(command + arguments, check=True, capture_output=True).stdout


def compare(sim_file, args):
    native_sim, wasm_sim, stage_tool, game_dir, data_dir = args
    relative = sim_file.relative_to(data_dir / "stages")
    lines = solution_lines(sim_file)
    ticks = int(lines[-1].split()[0]) + TAIL_TICKS
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        script = work / "script.sim"
        script.write_text(OPENING + "\n".join(lines) + "\n")
        outputs = []
        for name, command in (("native", [str(native_sim)]), ("wasm", ["node", str(wasm_sim)])):
            folder = work / name
            lay_out_folder(folder, game_dir, stage_tool, sim_file.with_suffix(".txt"), relative)
            outputs.append(trace(command, folder, script, ticks))
    if outputs[0] != outputs[1]:
        return f"{relative}: the traces differ"
    if not outputs[0]:
        return f"{relative}: no trace"
    return None


def main():
    args = [pathlib.Path(a).resolve() for a in sys.argv[1:6]]
    data_dir = args[4]
    solutions = sorted((data_dir / "stages").glob("*/*.sim"))
    if not solutions:
        print("no shipped solutions found")
        return 1
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        failures = [f for f in pool.map(lambda s: compare(s, args), solutions) if f]
    for failure in failures:
        print(failure)
    print(f"{len(solutions) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
