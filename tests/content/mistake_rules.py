"""Mistakes that matter, on the stage table: where the worlds' names promise
a way to lose there is one, the finale is the hardest stage and not won by
slack, and no stage sets a trap before the player has decided anything."""

from itertools import groupby

# The last worlds, "no way back" on, lose for real.
LOSING_WORLDS = 3
LOSING_LEAST_WINNABLE = 1500
LOSING_LEAST_SHARE = 10.0

# The worlds that teach an order or a strand (green, lift, fall) show it at
# least twice.
ORDER_WORLDS = (4, 5, 6)
ORDER_LEAST_STAGES = 2
ORDER_LEAST_SHARE = 5.0

FINALE_MOST_WAYS = 10

# No stuck state within this many moves of a start.
TRAP_LEAST_DEPTH = 7


def losing_problems(rows):
    last_worlds = sorted({row.world for row in rows})[-LOSING_WORLDS:]
    problems = []
    for row in rows:
        if row.world not in last_worlds:
            continue
        if row.winnable < LOSING_LEAST_WINNABLE:
            problems.append(f"losing: {row.stage}: {row.winnable} winnable states, fewer than {LOSING_LEAST_WINNABLE}")
        if row.losing_share < LOSING_LEAST_SHARE:
            problems.append(f"losing: {row.stage}: {row.losing_share}% of its winnable states can lose in a move, "
                            f"less than {LOSING_LEAST_SHARE}%")
    for world, stages in groupby(rows, key=lambda row: row.world):
        losing = [row for row in stages if row.losing_share >= ORDER_LEAST_SHARE]
        if world in ORDER_WORLDS and len(losing) < ORDER_LEAST_STAGES:
            problems.append(f"losing: world {world}: {len(losing)} stages where {ORDER_LEAST_SHARE}% or more of the "
                            f"winnable states can lose in a move, fewer than {ORDER_LEAST_STAGES}")
    return problems


def finale_problems(rows):
    finale = rows[-1]
    problems = [f"finale: {finale.stage} (D {finale.difficulty}) is not harder than {row.stage} (D {row.difficulty})"
                for row in rows[:-1] if row.difficulty >= finale.difficulty]
    if finale.ways > FINALE_MOST_WAYS:
        problems.append(f"finale: {finale.stage} has {finale.ways} shortest ways, more than {FINALE_MOST_WAYS}")
    return problems


def trap_problems(rows):
    return [f"traps: {row.stage}: stuck after {row.stuck_depth} moves, fewer than {TRAP_LEAST_DEPTH}"
            for row in rows if row.stuck_depth is not None and row.stuck_depth < TRAP_LEAST_DEPTH]


def mistake_problems(rows):
    return losing_problems(rows) + finale_problems(rows) + trap_problems(rows)
