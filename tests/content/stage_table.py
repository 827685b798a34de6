"""The table of every shipped stage's figures in data/README.md: made from
tumbix-solve's report, and read back by the content tests and the campaign
rules.

A row: number, stage (world folder/file name), shortest moves, reachable
states of rest, dead states, their share, the mechanics the stage cannot be
solved without, whether moving only forward solves it, and the difficulty D.
"""

import re
from dataclasses import dataclass

BEGIN = "<!-- stage table: written by scripts/stage-table, do not edit by hand -->"
END = "<!-- end of the stage table -->"

HEADER = ("| No. | Stage | Moves | Reachable | Dead | Dead share | Needs | Forward only | D |\n"
          "|---:|---|---:|---:|---:|---:|---|---|---:|\n")


@dataclass(frozen=True)
class Row:
    number: int
    stage: str  # WORLD/NN-name
    moves: int
    reachable: int
    dead: int
    dead_share: str  # as printed, "12.5%"
    needs: tuple
    forward_only: bool
    difficulty: float

    @property
    def world(self):
        """The world's number, from its folder's name ("03-red" is 3)."""
        return int(self.stage.split("/")[0].split("-")[0])

    def line(self):
        needs = " ".join(self.needs) or "–"
        return (f"| {self.number} | {self.stage} | {self.moves} | {self.reachable} | {self.dead} | {self.dead_share}"
                f" | {needs} | {'yes' if self.forward_only else 'no'} | {self.difficulty:.1f} |")


def row_of(number, stage, report):
    """The row of one stage from its tumbix-solve --json --needs object."""
    if not report.get("solved"):
        raise ValueError(f"{stage}: no solution ({report.get('error', 'the goal cannot be reached')})")
    return Row(number=number, stage=stage, moves=len(report["moves"]), reachable=report["reachable"],
               dead=report["dead"], dead_share=f"{100 * report['deadShare']:.1f}%",
               needs=tuple(report.get("needs", ())), forward_only=report["forwardOnly"],
               difficulty=round(report["reachableDifficulty"], 1))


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
        number, stage, moves, reachable, dead, share, needs, forward, difficulty = cells
        rows.append(Row(number=int(number), stage=stage, moves=int(moves), reachable=int(reachable),
                        dead=int(dead), dead_share=share, needs=tuple(needs.split()) if needs != "–" else (),
                        forward_only=forward == "yes", difficulty=float(difficulty)))
    return rows
