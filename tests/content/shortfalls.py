"""Where the shipped campaign does not meet its rules yet: the start of
each problem campaign_rules.py reports for it. Rebuilding a stage takes its
lines off; the content tests fail on any other broken rule, and on a line
here that no longer matches a problem."""

SHORTFALLS = [
    "world 10: its hardest stage",
    "rooms: 03-red/19-knock-once and 08-no-way-back/54-along-the-wall",
    "rooms: 04-green/21-fill-the-gap and 04-green/22-the-right-hole",
    "rooms: 07-together/42-break-and-bridge and 09-summit/55-red-quarry",
    "rooms: 07-together/45-red-on-green and 09-summit/59-behind-the-doors",
    "rooms: 07-together/46-fill-the-trench and 07-together/47-across-and-back",
    "rooms: 07-together/46-fill-the-trench and 09-summit/57-half-full",
    "rooms: 07-together/46-fill-the-trench and 09-summit/58-pit-and-trench",
    "rooms: 07-together/47-across-and-back and 09-summit/57-half-full",
    "rooms: 07-together/47-across-and-back and 09-summit/58-pit-and-trench",
    "rooms: 08-no-way-back/48-side-trench and 08-no-way-back/49-shallow-corner",
    "rooms: 08-no-way-back/48-side-trench and 08-no-way-back/52-start-beyond",
    "rooms: 08-no-way-back/49-shallow-corner and 08-no-way-back/52-start-beyond",
    "rooms: 09-summit/57-half-full and 09-summit/58-pit-and-trench",
    "routines: 01-walk/02-corners and 03-red/13-red-door",
    "routines: 04-green/20-out-of-the-way and 07-together/44-grand-tour",
    "routines: 04-green/25-the-long-way-round and 04-green/26-two-blocks",
    "routines: 04-green/26-two-blocks and 06-fall/40-into-place",
    "routines: 07-together/46-fill-the-trench and 09-summit/58-pit-and-trench",
    "routines: 07-together/46-fill-the-trench and 09-summit/60-summit",
    "routines: 07-together/47-across-and-back and 09-summit/59-behind-the-doors",
    "routines: 08-no-way-back/49-shallow-corner and 08-no-way-back/52-start-beyond",
    "routines: 09-summit/58-pit-and-trench and 09-summit/60-summit",
]


def known(problem):
    return any(problem.startswith(shortfall) for shortfall in SHORTFALLS)


def stale(problems):
    return [shortfall for shortfall in SHORTFALLS if not any(problem.startswith(shortfall) for problem in problems)]
