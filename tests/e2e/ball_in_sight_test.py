"""The ball is seen when a stage starts: at tick 40 the pixels that differ
between a frame in walk mode and one in jump mode, which recolours the ball,
are the ball's, and there must be enough of them, the ball standing in the
open or behind blocks.

Usage: ball_in_sight_test.py GAME_BINARY STAGE.dat
"""

import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops

from desktop import VirtualDisplay

TICK = 40
# A ball seen whole from the starting camera covers some hundreds of pixels;
# a few dozen are left where only an edge of its outline shows.
FEWEST_BALL_PIXELS = 40
# Clearly different, not a rounding of the same colour.
CHANNEL_DIFFERENCE = 40


def shoot(desktop, binary, folder, name, script):
    picture = os.path.join(folder, name + ".png")
    environment = desktop.environment(LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy",
                                      GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1",
                                      XDG_DATA_HOME=os.path.join(folder, "user"))
    with open(os.path.join(folder, name + ".sim"), "w") as file:
        file.write(script)
    run = subprocess.run([binary, "--open", "STAGE/stage.dat", "--play", name + ".sim",
                          "--screenshot", picture, "--at", str(TICK)],
                         cwd=folder, env=environment, capture_output=True, timeout=300)
    if run.returncode != 0:
        raise AssertionError(f"the game ended with {run.returncode}: {run.stderr.decode()}")
    return Image.open(picture).convert("RGB")


def ball_pixels(walk, jump):
    difference = ImageChops.difference(walk, jump).convert("L")
    return difference.point(lambda v: 255 if v > CHANNEL_DIFFERENCE else 0).histogram()[255]


def main(binary, stage):
    # A game folder of its own (the working directory holding STAGE/), so
    # that stages checked side by side write no settings over each other.
    folder = tempfile.mkdtemp(prefix="tumbix-sight-")
    desktop = VirtualDisplay()
    try:
        os.makedirs(os.path.join(folder, "STAGE"))
        shutil.copy(stage, os.path.join(folder, "STAGE", "stage.dat"))
        walk = shoot(desktop, binary, folder, "walk", "")
        jump = shoot(desktop, binary, folder, "jump", "1 down x\n1 up x\n")
        seen = ball_pixels(walk, jump)
        print(f"{os.path.basename(stage)}: {seen} ball pixels at tick {TICK}")
        if seen < FEWEST_BALL_PIXELS:
            walk.save(os.path.join(os.getcwd(), os.path.basename(stage) + "-unseen-ball.png"))
            raise AssertionError(f"only {seen} of the ball's pixels show, fewer than {FEWEST_BALL_PIXELS}")
    finally:
        desktop.stop()
        shutil.rmtree(folder)


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
