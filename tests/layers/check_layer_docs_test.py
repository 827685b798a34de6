"""The check of the pages' layer tables on small made-up pages: it reads
the right table and names each way a table can disagree with the list."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layer_docs  # noqa: E402

PAGE = """# A page

| Folder | Elsewhere |
|---|---|
| `misc/` | a table before the heading |

## Source layout

| Folder | What it holds |
|---|---|
| `src/model/` | the data |
| `src/app/` | the tick |

| Folder | What it holds |
|---|---|
| `tools/` | a second table under the same heading |
"""


class TableNamesTest(unittest.TestCase):
    def test_reads_the_first_table_after_the_heading(self):
        self.assertEqual(check_layer_docs.table_names(PAGE, "## Source layout", "| Folder |"),
                         ["src/model/", "src/app/"])

    def test_a_missing_heading_or_table_reads_as_none(self):
        self.assertIsNone(check_layer_docs.table_names(PAGE, "## The layers", "| Folder |"))
        self.assertIsNone(check_layer_docs.table_names(PAGE, "## Source layout", "| Layer |"))


class DisagreementTest(unittest.TestCase):
    def test_each_way_of_disagreeing_is_named(self):
        layers = ["model", "render", "app"]
        cases = {
            "agrees": (["model", "render", "app"], []),
            "missing": (["model", "app"], ["page: render is missing"]),
            "extra": (["model", "render", "app", "misc"], ["page: misc is no layer"]),
            "order": (["render", "model", "app"], ["page: the order is render, model, app, not model, render, app"]),
            "no table": (None, ["page: no table of the layers"]),
        }
        for name, (listed, problems) in cases.items():
            with self.subTest(name):
                self.assertEqual(check_layer_docs.disagreement("page", listed, layers), problems)


if __name__ == "__main__":
    unittest.main()
