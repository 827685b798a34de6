#!/usr/bin/env python3
"""Starts the game in a copy of its folder on the X display named by DISPLAY
and prints, as JSON, the milliseconds from its start to its first drawn frame
(the window showing anything but black), its peak resident memory, and the
share of a core it uses while it stands idle on the title."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

TITLE = "Tumbix"
TIMEOUT = 30.0
IDLE_SECONDS = 10.0


def game_window(screen):
    pending = [screen.root]
    while pending:
        window = pending.pop()
        try:
            if window.get_wm_name() == TITLE and window.get_attributes().map_state == X.IsViewable:
                return window
            pending.extend(window.query_tree().children)
        except Exception:  # a window that went away while looked at
            continue
    return None


def shows_something(window):
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    return any(image.data)


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def cpu_seconds(pid):
    """User and system time the process has used so far."""
    with open(f"/proc/{pid}/stat") as stat:
        # The fields after the parenthesised command name; utime and stime
        # are the 14th and 15th of the whole line.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_core_percent(pid):
    used = cpu_seconds(pid)
    start = time.monotonic()
    time.sleep(IDLE_SECONDS)
    return 100.0 * (cpu_seconds(pid) - used) / (time.monotonic() - start)


def main():
    game_folder = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "game")
        shutil.copytree(game_folder, folder)
        screen = display.Display().screen()
        environment = dict(os.environ, SDL_AUDIODRIVER="dummy")
        start = time.monotonic()
        game = subprocess.Popen(["./tumbix"], cwd=folder, env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        first_frame = None
        try:
            while first_frame is None and time.monotonic() - start < TIMEOUT:
                window = game_window(screen)
                if window is not None and shows_something(window):
                    first_frame = time.monotonic() - start
                else:
                    time.sleep(0.002)
            time.sleep(2.0)  # the title plays on; its memory is what the game keeps
            peak = peak_memory_kb(game.pid)
            idle = idle_core_percent(game.pid) if first_frame is not None else None
        finally:
            game.kill()
            game.wait()
    if first_frame is None:
        sys.exit("game_startup: no frame within %d s" % TIMEOUT)
    print(json.dumps({"startup_to_first_frame_ms": round(first_frame * 1000.0, 1), "peak_memory_kb": peak,
                      "idle_title_core_percent": round(idle, 2)}))


if __name__ == "__main__":
    main()
