"""The ball seen at the start: the line from the ball to the starting
camera meets no block. The camera looks at the ball from 30 units away,
from −y and above (yaw 0, pitch −2 radians), so a wall close in front of
the ball on the −y side hides it."""

import math

CAMERA_PITCH = -2.0
CAMERA_DISTANCE_CELLS = 15  # 30 units, cells of edge 2
# The ball's centre stands a quarter cell below its cell's centre: its
# radius 0.5 above the floor, in cells of edge 2.
BALL_ABOVE_CENTRE = 0.25
STEPS_PER_CELL = 40


def hiding_block(text):
    """The first block on the line from the ball at the start to the
    camera, or None."""
    x, y, z = text.start
    toward_y, toward_z = math.cos(CAMERA_PITCH), math.sin(CAMERA_PITCH)  # −y and up (−z)
    for step in range(1, CAMERA_DISTANCE_CELLS * STEPS_PER_CELL):
        along = step / STEPS_PER_CELL
        cell = (x, round(y + toward_y * along), round(z + BALL_ABOVE_CENTRE + toward_z * along))
        if cell in text.cells:
            return cell
    return None


def start_view_problems(stages):
    """stages: (name, StageText)."""
    problems = []
    for name, text in stages:
        block = hiding_block(text)
        if block:
            problems.append(f"start view: {name}: the ball at the start is hidden by the block at {block}")
    return problems
