"""Routines played in more than one stage: two solutions that share a run of
moves long enough to be the same piece of play. A run of one move repeated
(a long walk straight on) is no routine."""

from itertools import combinations

LONGEST_SHARED_RUN = 9


def longest_shared_run(first, second):
    """The longest run of moves that both lists hold, not counting runs of
    one move repeated: (length, the run)."""
    best, run = 0, ()
    # lengths[j]: the common run ending at first[i - 1] and second[j - 1]
    previous = [0] * (len(second) + 1)
    for i in range(1, len(first) + 1):
        lengths = [0] * (len(second) + 1)
        for j in range(1, len(second) + 1):
            if first[i - 1] == second[j - 1]:
                lengths[j] = previous[j - 1] + 1
                candidate = tuple(first[i - lengths[j]:i])
                if lengths[j] > best and len(set(candidate)) > 1:
                    best, run = lengths[j], candidate
        previous = lengths
    return best, run


def routine_problems(solutions):
    """solutions: (name, moves) in campaign order."""
    problems = []
    for (first_name, first), (second_name, second) in combinations(solutions, 2):
        length, run = longest_shared_run(first, second)
        if length > LONGEST_SHARED_RUN:
            problems.append(f"routines: {first_name} and {second_name} share a run of {length} moves: {' '.join(run)}")
    return problems
