"""Stages built in the same room: two stages of one size whose solid cells
are mostly the same. Such a pair is allowed only as a declared variant, a
comment in the later stage naming the earlier one ("variant of
48-side-trench: ...")."""

from itertools import combinations

# The share of two stages' solid cells (solid in either) that hold the same
# kind in both, from which they count as one room.
ALIKE_SHARE = 0.85

MOST_VARIANTS = 3


def alike_share(first, second):
    """The share of the cells solid in either stage that hold the same kind
    in both; 0 for stages of different sizes."""
    if first.size != second.size:
        return 0.0
    solid = first.cells.keys() | second.cells.keys()
    same = sum(1 for cell in solid if first.cells.get(cell) == second.cells.get(cell))
    return same / len(solid) if solid else 1.0


def declares_variant(later, earlier_name):
    return f"variant of {earlier_name.split('/')[-1]}" in later.comments


def room_problems(stages):
    """stages: (name, StageText) in campaign order."""
    problems, variants = [], []
    for (first_name, first), (second_name, second) in combinations(stages, 2):
        share = alike_share(first, second)
        if share < ALIKE_SHARE:
            continue
        pair = f"{first_name} and {second_name}"
        alike = f"({100 * share:.0f}% of their solid cells alike)"
        if declares_variant(second, first_name):
            variants.append(f"{pair} {alike}")
        else:
            problems.append(f"rooms: {pair} are one room {alike}, and {second_name} does not declare itself "
                            f"a variant of {first_name.split('/')[-1]}")
    if len(variants) > MOST_VARIANTS:
        problems.append(f"rooms: {len(variants)} declared variants, more than {MOST_VARIANTS}: " + "; ".join(variants))
    return problems
