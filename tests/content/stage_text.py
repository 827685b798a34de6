"""Reads the text form of a stage (tools/stage/README.md): its size, its
cells and the comments that say what it is."""

from dataclasses import dataclass

EMPTY_MARKS = ".S*"


@dataclass(frozen=True)
class StageText:
    size: tuple  # cells along x, y and z
    cells: dict  # (x, y, z) -> the kind's letter, for every cell that holds a block
    start: tuple  # the start cell (x, y, z)
    comments: str  # every comment, joined by line ends


def read_stage_text(text):
    size, layers, rows, comments, start = None, [], None, [], None
    for line in text.splitlines():
        body, _, comment = line.partition(";")
        if comment.strip():
            comments.append(comment.strip())
        words = body.split()
        if not words:
            continue
        if words[0] in ("size", "start"):
            numbers = tuple(int(word) for word in words[1:4])
            size, start = (numbers, start) if words[0] == "size" else (size, numbers)
        elif words[0] == "layer":
            rows = []
            layers.append(rows)
        elif rows is not None:
            rows.append(words[0])
    marks = [(row.index("S"), y, z) for z, layer in enumerate(layers) for y, row in enumerate(layer) if "S" in row]
    cells = {(x, y, z): kind for z, layer in enumerate(layers) for y, row in enumerate(layer)
             for x, kind in enumerate(row) if kind not in EMPTY_MARKS}
    return StageText(size=size, cells=cells, start=start or marks[0], comments="\n".join(comments))
