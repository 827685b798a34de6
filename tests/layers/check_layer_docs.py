"""Fails when the layer tables of docs/architecture.md or the README's
source layout name other folders, or the same ones in another order, than
the layer check's LAYERS and TOOL_LAYERS: the order is written once, in the
check, and the pages repeat it."""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layers  # noqa: E402

FIRST_CELL = re.compile(r"^\|\s*`([^`]+)`")


def table_names(text, heading, header):
    """The first column of the first table headed by header after the line
    heading; None when there is no such table."""
    lines = text.splitlines()
    if heading not in lines:
        return None
    after = lines[lines.index(heading):]
    starts = [i for i, line in enumerate(after) if line.startswith(header)]
    if not starts:
        return None
    names = []
    for line in after[starts[0] + 2:]:
        if not line.startswith("|"):
            break
        match = FIRST_CELL.match(line)
        names.append(match.group(1) if match else line)
    return names


def disagreement(where, listed, layers):
    if listed is None:
        return [f"{where}: no table of the layers"]
    problems = [f"{where}: {name} is missing" for name in layers if name not in listed]
    problems += [f"{where}: {name} is no layer" for name in listed if name not in layers]
    if not problems and listed != layers:
        problems.append(f"{where}: the order is {', '.join(listed)}, not {', '.join(layers)}")
    return problems


def src_folder(name):
    """The README names a layer by its path: `src/model/`."""
    return name.removeprefix("src/").removesuffix("/")


def main():
    architecture = pathlib.Path(sys.argv[1]).read_text()
    readme = pathlib.Path(sys.argv[2]).read_text()
    readme_layers = table_names(readme, "## Source layout", "| Folder |")
    if readme_layers is not None:
        readme_layers = [src_folder(name) for name in readme_layers]
    problems = (
        disagreement("docs/architecture.md, layers", table_names(architecture, "## The layers", "| Layer |"),
                     check_layers.LAYERS)
        + disagreement("docs/architecture.md, tools", table_names(architecture, "## The layers", "| Tool |"),
                       check_layers.TOOL_LAYERS)
        + disagreement("README.md, source layout", readme_layers, check_layers.LAYERS))
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("the pages list the layers as the check does")
    return 0


if __name__ == "__main__":
    sys.exit(main())
