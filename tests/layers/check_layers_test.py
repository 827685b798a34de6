"""The layer check on small made-up trees: it passes a clean one and names
each kind of fault."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")
sys.path.insert(0, str(CHECK.parent))
import check_layers  # noqa: E402


def write_tree(root, files):
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text)


def run_check(files, tools=None):
    """Checks files as src/ and, when given, tools as tools/."""
    with tempfile.TemporaryDirectory() as folder:
        trees = [(pathlib.Path(folder) / "src", files)]
        if tools is not None:
            trees.append((pathlib.Path(folder) / "tools", tools))
        for root, tree in trees:
            root.mkdir()
            write_tree(root, tree)
        result = subprocess.run([sys.executable, str(CHECK), *(str(root) for root, _ in trees)],
                                capture_output=True, text=True)
        return result.returncode, result.stdout


class LayerCheckTest(unittest.TestCase):
    def test_includes_downwards_pass(self):
        code, _ = run_check({"model/a.h": "", "app/b.cpp": '#include "model/a.h"\n#include "app/b.h"\n', "app/b.h": ""})
        self.assertEqual(code, 0)

    def test_cases_that_fail(self):
        cases = {
            "back arrow": ({"model/a.h": '#include "app/b.h"\n', "app/b.h": ""}, "lies above"),
            "gl below app": ({"app/a.cpp": '#include "gl/d.h"\n', "gl/d.h": ""}, "lies above"),
            "unknown folder": ({"misc/a.h": ""}, "no place"),
            "pair loop": ({"world/a.h": "", "world/a.cpp": '#include "world/b.h"\n',
                           "world/b.h": "", "world/b.cpp": '#include "world/a.h"\n'}, "include loop"),
        }
        for name, (files, message) in cases.items():
            with self.subTest(name):
                code, output = run_check(files)
                self.assertEqual(code, 1)
                self.assertIn(message, output)

    def test_tools(self):
        src = {"model/a.h": ""}
        cases = {
            "downwards": ({"sim/a.cpp": '#include "model/a.h"\n', "soak/b.cpp": '#include "sim/a.h"\n', "sim/a.h": ""}, None),
            "back arrow": ({"sim/a.cpp": '#include "soak/b.h"\n', "soak/b.h": ""}, "soak lies above sim"),
            "unknown tool": ({"misc/a.cpp": ""}, "no place"),
        }
        for name, (tools, message) in cases.items():
            with self.subTest(name):
                code, output = run_check(src, tools)
                self.assertEqual(code, 0 if message is None else 1, output)
                if message:
                    self.assertIn(message, output)

    def test_nesting(self):
        cases = {
            "inside a lower layer": (["platform", "platform/web"], ["folder platform/web lies inside platform, a lower layer"]),
            "deep inside a lower layer": (["render", "world", "render/a/b"], ["folder render/a/b lies inside render, a lower layer"]),
            "inside a higher layer": (["render/data", "render"], []),
            "side by side": (["render", "gl"], []),
        }
        for name, (layers, problems) in cases.items():
            with self.subTest(name):
                self.assertEqual(check_layers.nested_under_lower(layers), problems)


if __name__ == "__main__":
    unittest.main()
