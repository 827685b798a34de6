"""Where the shipped campaign does not meet its rules yet: the start of
each problem campaign_rules.py reports for it. Rebuilding a stage takes its
lines off; the content tests fail on any other broken rule, and on a line
here that no longer matches a problem."""

SHORTFALLS = [
    # Mistakes that matter: winnable states and their losing share.
    "losing: 10-long-haul/61-the-star-comes-down:",
    "losing: 10-long-haul/66-two-lifts:",
    "losing: 10-long-haul/67-up-the-stool:",
    "losing: 10-long-haul/68-the-red-post:",
    "losing: 10-long-haul/69-four-corners:",
    # Play time, which grows with the tenth world.
    "play time:",
]


def known(problem):
    return any(problem.startswith(shortfall) for shortfall in SHORTFALLS)


def stale(problems):
    return [shortfall for shortfall in SHORTFALLS if not any(problem.startswith(shortfall) for problem in problems)]
