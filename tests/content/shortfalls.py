"""Where the shipped campaign does not meet its rules yet: the start of
each problem campaign_rules.py reports for it. Rebuilding a stage takes its
lines off; the content tests fail on any other broken rule, and on a line
here that no longer matches a problem."""

SHORTFALLS = [
    "rooms: 3-red/19-knock-once and 8-no-way-back/54-along-the-wall",
    "rooms: 4-green/21-fill-the-gap and 4-green/22-the-right-hole",
    "rooms: 7-together/42-break-and-bridge and 9-summit/55-red-quarry",
    "rooms: 7-together/45-red-on-green and 9-summit/59-behind-the-doors",
    "rooms: 7-together/46-fill-the-trench and 7-together/47-across-and-back",
    "rooms: 7-together/46-fill-the-trench and 9-summit/57-half-full",
    "rooms: 7-together/46-fill-the-trench and 9-summit/58-pit-and-trench",
    "rooms: 7-together/47-across-and-back and 9-summit/57-half-full",
    "rooms: 7-together/47-across-and-back and 9-summit/58-pit-and-trench",
    "rooms: 8-no-way-back/48-side-trench and 8-no-way-back/49-shallow-corner",
    "rooms: 8-no-way-back/48-side-trench and 8-no-way-back/52-start-beyond",
    "rooms: 8-no-way-back/49-shallow-corner and 8-no-way-back/52-start-beyond",
    "rooms: 9-summit/57-half-full and 9-summit/58-pit-and-trench",
    "routines: 1-walk/02-corners and 3-red/13-red-door",
    "routines: 4-green/20-out-of-the-way and 7-together/44-grand-tour",
    "routines: 4-green/25-the-long-way-round and 4-green/26-two-blocks",
    "routines: 4-green/26-two-blocks and 6-fall/40-into-place",
    "routines: 7-together/46-fill-the-trench and 9-summit/58-pit-and-trench",
    "routines: 7-together/46-fill-the-trench and 9-summit/60-summit",
    "routines: 7-together/47-across-and-back and 9-summit/59-behind-the-doors",
    "routines: 8-no-way-back/49-shallow-corner and 8-no-way-back/52-start-beyond",
    "routines: 9-summit/58-pit-and-trench and 9-summit/60-summit",
]


def known(problem):
    return any(problem.startswith(shortfall) for shortfall in SHORTFALLS)


def stale(problems):
    return [shortfall for shortfall in SHORTFALLS if not any(problem.startswith(shortfall) for problem in problems)]
