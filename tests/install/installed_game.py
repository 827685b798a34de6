"""Plays an installed game as a player would: a window, Enter, and the
window closed; then the player's settings must be in their own folder.

Usage: installed_game.py HOME -- COMMAND...

HOME is the player's home folder as this script sees it; COMMAND starts the
installed game as the player, from their home folder ("{display}" in it
stands for the virtual display's name).
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from desktop import VirtualDisplay, wait_for  # noqa: E402
from window_test import WINDOW_HEIGHT, WINDOW_WIDTH, ball_in_view, title_drawn  # noqa: E402


def game_window(desktop):
    return wait_for("the game window", lambda: next(
        (w for w in desktop.windows() if w[1] == "Tumbix" and w[2] is None), None), timeout=60)


def wait_for_frame(desktop, what, accept):
    def probe():
        return accept(desktop.screenshot(0, 0, WINDOW_WIDTH, WINDOW_HEIGHT))
    wait_for(what, probe, timeout=60)


def main(home, command):
    desktop = VirtualDisplay()
    log = tempfile.TemporaryFile()
    try:
        command = [part.replace("{display}", desktop.name) for part in command]
        game = subprocess.Popen(command, env=desktop.environment(LIBGL_ALWAYS_SOFTWARE="1"),
                                stdout=log, stderr=subprocess.STDOUT)
        window = game_window(desktop)
        print("installed game: the window is open")
        wait_for_frame(desktop, "the title screen", title_drawn)
        desktop.xdotool("windowfocus", "--sync", window[0])
        desktop.xdotool("key", "Return")
        wait_for_frame(desktop, "the first stage with the ball", ball_in_view)
        print("installed game: Enter started a stage")
        desktop.close_window(window[0])
        status = game.wait(timeout=60)
        if status != 0:
            raise AssertionError(f"the game ended with status {status}")
        settings = os.path.join(home, ".local/share/tumbix/SYS/sys")
        with open(settings, "rb") as file:
            saved = file.read()
        if len(saved) != 3:
            raise AssertionError(f"{settings} holds {list(saved)}, not three settings bytes")
        print(f"installed game: the window closed and {settings} holds {list(saved)}")
    except BaseException:
        log.seek(0)
        sys.stderr.write("the game's output:\n" + log.read().decode(errors="replace"))
        raise
    finally:
        desktop.stop()


if __name__ == "__main__":
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[3:])
