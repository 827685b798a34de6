"""Plays the desktop game a little on a virtual X display and closes its window, so that
LeakSanitizer, which the game was built with, reports what it never freed.

Usage: leak_play.py GAME_FOLDER
Plays in a copy of GAME_FOLDER (the game binary beside its data), prints the game's output
and exits with the game's exit status.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from desktop import VirtualDisplay, wait_for

MENU_AT = (300, 200)


def hold(desktop, key, seconds):
    desktop.xdotool("keydown", key)
    time.sleep(seconds)
    desktop.xdotool("keyup", key)


def play(desktop, window):
    """The title, a stage with a few walks and a camera turn, and the pop-up menu."""
    time.sleep(2)
    desktop.xdotool("windowfocus", "--sync", window[0])
    desktop.xdotool("key", "Return")
    time.sleep(3)
    for key in ("w", "d", "s", "a"):
        hold(desktop, key, 0.6)
        time.sleep(0.6)
    desktop.xdotool("mousemove", "--window", window[0], *MENU_AT, "click", "3")
    wait_for("the pop-up menu", lambda: desktop.gtk_windows(), timeout=60)
    desktop.xdotool("key", "Escape")
    wait_for("the pop-up menu to close", lambda: not desktop.gtk_windows(), timeout=60)
    time.sleep(1)


def main(game_folder):
    folder = tempfile.mkdtemp(prefix="tumbix-leak-")
    desktop = VirtualDisplay()
    try:
        game = os.path.join(folder, "game")
        shutil.copytree(game_folder, game)
        environment = desktop.environment(LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy",
                                          GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1",
                                          XDG_DATA_HOME=os.path.join(folder, "user"))
        log_path = os.path.join(folder, "game.log")
        with open(log_path, "wb") as log:
            process = subprocess.Popen([os.path.join(game, "tumbix")], cwd=game, env=environment,
                                       stdout=log, stderr=subprocess.STDOUT)
            try:
                window = desktop.game_window(timeout=60)
                play(desktop, window)
                desktop.close_window(window[0])
                status = process.wait(timeout=120)
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait()
        with open(log_path, "rb") as log:
            sys.stdout.write(log.read().decode(errors="replace"))
        return status
    finally:
        desktop.stop()
        shutil.rmtree(folder)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
