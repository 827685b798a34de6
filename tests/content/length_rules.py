"""How long the campaign plays: enough stages and worlds, a last world of
long puzzles, and the time it takes with the answers."""

LEAST_STAGES = 70
LEAST_WORLDS = 10

LAST_WORLD_STAGES = (10, 12)
LAST_WORLD_MOVES = (40, 60)

# Ticks of 10 ms; each goal holds the ball for its sequence and then waits
# two seconds before the next stage.
TICK_SECONDS = 0.01
GOAL_PAUSE_SECONDS = 200 * TICK_SECONDS + 2.0
LEAST_MINUTES = 15


def size_problems(rows):
    worlds = {row.world for row in rows}
    problems = []
    if len(rows) < LEAST_STAGES:
        problems.append(f"size: {len(rows)} stages, fewer than {LEAST_STAGES}")
    if len(worlds) < LEAST_WORLDS:
        problems.append(f"size: {len(worlds)} worlds, fewer than {LEAST_WORLDS}")
    return problems


def last_world_problems(rows):
    world = rows[-1].world
    stages = [row for row in rows if row.world == world]
    least, most = LAST_WORLD_STAGES
    problems = []
    if not least <= len(stages) <= most:
        problems.append(f"last world: world {world} has {len(stages)} stages, not {least} to {most}")
    least, most = LAST_WORLD_MOVES
    problems += [f"last world: {row.stage}: {row.moves} moves, not {least} to {most}"
                 for row in stages if not least <= row.moves <= most]
    return problems


def play_minutes(last_ticks):
    """Minutes to play every stage by its solution: each up to its last key
    (the last walk's few ticks aside), and its goal pause."""
    return sum(ticks * TICK_SECONDS + GOAL_PAUSE_SECONDS for ticks in last_ticks) / 60


def play_time_problems(last_ticks):
    minutes = play_minutes(last_ticks)
    if minutes < LEAST_MINUTES:
        return [f"play time: {minutes:.1f} minutes with the answers, less than {LEAST_MINUTES}"]
    return []
