"""The table of every shipped stage's figures in data/README.md: made from
tumbix-solve's report, and read back by the content tests and the campaign
rules.

A row: number, stage (world folder/file name), shortest moves, reachable
states of rest, the winnable ones among them, the share of those with a move
that loses, the stuck states (no move changes them) and the fewest moves to
one, the count of shortest ways, the mechanics the stage cannot be solved
without, whether moving only forward solves it, and the difficulty D.
"""

from dataclasses import dataclass

BEGIN = "<!-- stage table: written by scripts/stage-table, do not edit by hand -->"
END = "<!-- end of the stage table -->"

HEADER = ("| No. | Stage | Moves | Reachable | Winnable | Losing share | Stuck | Stuck at | Shortest ways | Needs "
          "| Forward only | D |\n"
          "|---:|---|---:|---:|---:|---:|---:|---:|---:|---|---|---:|\n")

NONE = "–"


@dataclass(frozen=True)
class Row:
    number: int
    stage: str  # WORLD/NN-name
    moves: int
    reachable: int
    winnable: int
    losing_share: float  # percent of the winnable states, to one decimal
    stuck: int
    stuck_depth: int  # None without a stuck state
    ways: int  # distinct shortest solutions
    needs: tuple
    forward_only: bool
    difficulty: float

    @property
    def world(self):
        """The world's number, from its folder's name ("03-red" is 3)."""
        return int(self.stage.split("/")[0].split("-")[0])

    @property
    def dead(self):
        return self.reachable - self.winnable

    def line(self):
        cells = [self.number, self.stage, self.moves, self.reachable, self.winnable, f"{self.losing_share:.1f}%",
                 self.stuck, NONE if self.stuck_depth is None else self.stuck_depth, self.ways,
                 " ".join(self.needs) or NONE, "yes" if self.forward_only else "no", f"{self.difficulty:.1f}"]
        return "| " + " | ".join(str(cell) for cell in cells) + " |"


def row_of(number, stage, report):
    """The row of one stage from its tumbix-solve --json --needs object."""
    if not report.get("solved"):
        raise ValueError(f"{stage}: no solution ({report.get('error', 'the goal cannot be reached')})")
    return Row(number=number, stage=stage, moves=len(report["moves"]), reachable=report["reachable"],
               winnable=report["alive"], losing_share=round(100 * report["losingShare"], 1), stuck=report["stuck"],
               stuck_depth=report["stuckDepth"], ways=report["shortestPaths"], needs=tuple(report.get("needs", ())),
               forward_only=report["forwardOnly"], difficulty=round(report["difficulty"], 1))


def render(rows):
    return BEGIN + "\n" + HEADER + "".join(row.line() + "\n" for row in rows) + END


def replace_table(text, rows):
    """The README text with its table replaced by these rows."""
    begin, end = text.index(BEGIN), text.index(END) + len(END)
    return text[:begin] + render(rows) + text[end:]


def parse_table(text):
    """The rows of the table in the README text."""
    begin, end = text.index(BEGIN), text.index(END)
    rows = []
    for line in text[begin:end].splitlines()[3:]:
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        number, stage, moves, reachable, winnable, losing, stuck, depth, ways, needs, forward, difficulty = cells
        rows.append(Row(number=int(number), stage=stage, moves=int(moves), reachable=int(reachable),
                        winnable=int(winnable), losing_share=float(losing.rstrip("%")), stuck=int(stuck),
                        stuck_depth=None if depth == NONE else int(depth), ways=int(ways),
                        needs=tuple(needs.split()) if needs != NONE else (), forward_only=forward == "yes",
                        difficulty=float(difficulty)))
    return rows
